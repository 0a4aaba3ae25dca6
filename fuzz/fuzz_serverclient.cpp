// Fuzz target of the server client's receiving side: the input is cut
// into reads (the first byte seeds the cut lengths) and fed to a logged-in
// client in client mode, with a few console commands typed between reads.
// No crash, no sanitizer report, and the buffers stay bounded.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "remote/quietclientui.h"
#include "remote/serverclient.h"

namespace {

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "fuzz_serverclient: %s\n", why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  remote::bytefeeder link;
  remote::quietclientui ui("fuzz");
  remote::noslotcallbacks games;
  remote::srvclient client(link, ui, games);
  client.connectserver(false);
  link.connected();
  if (data[0] & 1) link.feed("9 Welcome to NNGS\r\n1 5\r\n");

  unsigned seed = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const char* const typed[] = {"stats", "stats bob", "unobserve", "tmatch bob b 19 10 5",
                                      "kibitz 3 hi", "who", "ayt", "load a-b"};
  while (!rest.empty() && client.connected) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t cut = 1 + (seed >> 8) % 5000;
    const std::string_view read = rest.substr(0, cut);
    rest.remove_prefix(read.size());
    link.feed(read);
    if ((seed >> 20) % 7 == 0) client.filtercommand(typed[(seed >> 24) % 8]);
    if (client.linebuffer.size() > remote::maxunfinishedline) fail("line buffer unbounded");
    if (client.queuedcount() > remote::queuesize - 1) fail("queue over its ring");
    link.takesent();
  }
  return 0;
}
