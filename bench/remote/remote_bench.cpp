// Parsing a long server stream: a logged-in client in client mode reads
// a mix of prompts, information, statistics, shouts, game list and move
// lines in 4096-byte reads, as the socket hands them on. The figure to
// watch is items_per_second: lines parsed per second.
#include "remote/quietclientui.h"
#include "remote/serverclient.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One round of a busy server: 20 lines.
const char* const round =
    "1 5\r\n"
    "9 Player:      bob\r\n"
    "9 Rating:      2k*  1650\r\n"
    "9 Rated Games:     311\r\n"
    "9 Wins:            170\r\n"
    "9 Losses:          141\r\n"
    "9 Info:  likes fighting\r\n"
    "1 5\r\n"
    "21 {Game 12: ann vs bob : W 31.5 B 40.0}\r\n"
    "7 [12]   ann [ 3k*] vs.    bob [ 2k*] (112   19  0  6.5 10  I) (  3)\r\n"
    "15 Game 12 I: ann (4 589 -1) vs bob (2 601 -1)\r\n"
    "15  111(W): Q16\r\n"
    "28 The server will restart in 10 minutes.\r\n"
    "24 *carl*: good game\r\n"
    "9 Use <match ann W 19 10 10> or <decline ann> to respond.\r\n"
    "1 8\r\n"
    "27  Info Name Idle Rank | Info Name Idle Rank\r\n"
    "27    Q  ann   1m  3k* |     X bob   5s  2k*\r\n"
    "5 There is no such game.\r\n"
    "1 5\r\n";
constexpr int linesperround = 20;

void BM_ParseStream(benchmark::State& state) {
  std::string stream;
  const int rounds = static_cast<int>(state.range(0));
  for (int i = 0; i < rounds; ++i) stream += round;
  remote::bytefeeder link;
  remote::quietclientui ui("bench");
  remote::noslotcallbacks games;
  remote::srvclient client(link, ui, games);
  client.connectserver(false);
  link.connected();
  link.feed("9 Welcome to NNGS, bench.\r\n1 5\r\n");
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += 4096) {
      link.feed(std::string_view(stream).substr(at, 4096));
    }
    link.sent.clear();
  }
  benchmark::DoNotOptimize(ui.printed);
  state.SetItemsProcessed(state.iterations() * rounds * linesperround);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_ParseStream)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
