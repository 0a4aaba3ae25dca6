// How long the responder takes to load its shipped data and to answer a
// line of chat.
#include <benchmark/benchmark.h>

#include "chatresponder/chatresponder.h"
#include "chatresponder/testhost.h"

namespace {

using chatresponder::chatknowledge;
using chatresponder::responder;
using chatresponder::testing::testhost;

// Each iteration builds a fresh knowledge store and responder, so the timed work is the
// responder's whole construction; the host is made once, before the loop.
void loadshippeddata(benchmark::State& state) {
  testhost host(BROVAN_DATA_DIR);
  for (auto _ : state) {
    chatknowledge knowledge;
    responder chat(host, knowledge);
    // Passing dictwords to DoNotOptimize keeps the construction's result in use.
    benchmark::DoNotOptimize(knowledge.dictwords());
  }
}
BENCHMARK(loadshippeddata)->Unit(benchmark::kMillisecond);

void answerline(benchmark::State& state) {
  testhost host(BROVAN_DATA_DIR);
  chatknowledge knowledge;
  responder chat(host, knowledge);
  chat.setlocal(true);
  const char* lines[] = {"hi, how are you?", "what is a ladder?", "are you a computer?",
                         "the weather is nice today"};
  // The index cycles through the four lines: the fifth iteration takes lines[4 % 4], the first
  // line again.
  int i = 0;
  for (auto _ : state) {
    // A new reply string each iteration, so no earlier answer carries over.
    std::string reply;
    chat.chatreply(lines[i++ % 4], reply);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(answerline)->Unit(benchmark::kMicrosecond);

}  // namespace
