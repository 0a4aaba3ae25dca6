// The learning database through the engine service: the import's games,
// the fuseki questions, the saves and the shipped databases.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/knowledge/learn.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "platform/safefile.h"
#include "records/packedmove.h"
#include "scratchfolder.h"

namespace es = engineservice;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr es::documentid A = 1;
// A second document id, used only to ask from a window other than the one that set up the engine.
constexpr es::documentid B = 2;

// Builds a 9x9 record of seven moves with both ranks 5 and winner 0; each point is y*9+x and
// colours alternate from 0, so the first move {4,4} becomes point 4*9+4 = 40.
std::unique_ptr<knowledge::learnrecord> ninegame(const char* file) {
  auto r = std::make_unique<knowledge::learnrecord>();
  r->gamesize = 9;
  r->blackrank = r->whiterank = 5;
  r->winner = 0;
  knowledge::setlearntext(r->gamefile, file);
  const int moves[][2] = {{4, 4}, {2, 6}, {6, 2}, {2, 2}, {6, 6}, {5, 3}, {3, 5}};
  for (const auto& m : moves) {
    r->entrypoints[r->entrycount] = static_cast<uint16_t>(m[1] * 9 + m[0]);
    r->entrycolours[r->entrycount] = static_cast<uint16_t>(r->entrycount % 2);
    ++r->entrycount;
  }
  return r;
}

// Gives a file's bytes as a string so tests can compare files exactly.
std::string bytesof(const fs::path& path) {
  std::string bytes;
  platform::readwholefile(path, bytes);
  return bytes;
}

// The program and data folders sit apart under one scratch folder; the service exists only after
// start(), so a test can write files before the engine thread reads them.
class Learning : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program);
    fs::create_directories(data);
    host.setfolders(program, data);
  }
  void TearDown() override { service.reset(); }
  void start() {
    service = std::make_unique<es::service>(host);
    service->start();
  }
  // Polls the document's text up to 500 times, 10 ms apart, about five seconds in all.
  bool waittext(es::documentid document, const std::string& part) {
    for (int i = 0; i < 500; ++i) {
      if (host.texts(document).find(part) != std::string::npos) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  // Index of the first gameadded result at or after from, or negative when none comes within five
  // seconds.
  int gamesadded(std::size_t from) {
    return host.waitresult(
        from, [](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::gameadded; }, 5000ms);
  }

  scratchfolder scratch{"servicelearn"};
  fs::path program = scratch.path() / "program";
  fs::path data = scratch.path() / "data";
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

}  // namespace

TEST_F(Learning, ImportedGamesAnswerTheFusekiQuestions) {
  start();
  service->Learngame(A, ninegame("nine.sgf"));
  // The duplicate's wait starts one past this index, so it finds the duplicate's own answer rather
  // than the first one.
  int first = gamesadded(0);
  ASSERT_GE(first, 0);
  // A duplicate is refused, and still answered.
  service->Learngame(A, ninegame("nine.sgf"));
  ASSERT_GE(gamesadded(static_cast<std::size_t>(first) + 1), 0);
  service->Savegamedb();
  EXPECT_TRUE(waittext(A, "Add games complete\r\n"));
  EXPECT_TRUE(waittext(A, "Ignoring duplicate game nine.sgf"));
  EXPECT_EQ(fs::file_size(data / "gamedb9.dat"), 1048576u + 636u);

  es::setupplayers players;
  // Window A sets up a 9x9 engine, so the questions below are asked of the board that the imported
  // game's moves start from.
  service->Setupengine(A, 9, 0, 0, 0, 1, players);
  es::seenmovesanswer answer;
  ASSERT_EQ(service->Getseenmoves(A, 0, &answer), 1);
  ASSERT_EQ(answer.moves.size(), 1u);
  // Only the stored game's first move follows the empty board: point 40, seen once, with strength
  // 5 from the ranks.
  EXPECT_EQ(answer.moves[0].point, 40);
  EXPECT_EQ(answer.moves[0].count, 1);
  EXPECT_EQ(answer.strength, 5);
  EXPECT_EQ(answer.results[0], 1);
  // (4,4) opens the stored game; (3,4) was never played first, so it is not fuseki.
  EXPECT_EQ(service->Isfuseki(A, records::packedmove::point(4, 4, 0).value, 0), 1);
  EXPECT_EQ(service->Isfuseki(A, records::packedmove::point(3, 4, 0).value, 0), 0);
  // Another window is refused with the fuseki question's text.
  EXPECT_EQ(service->Getseenmoves(B, 0, &answer), 0);
  EXPECT_TRUE(answer.moves.empty());

  // The finished game of the window goes to the local database and is saved.
  service->Fuslearn(A, ninegame("local.sgf"));
  service->Savegamedb();
  // The refusal of window B's question shows up in A's text.
  EXPECT_TRUE(waittext(A, "Isfuseki ignored, engine owned by another window."));
  // Counts the completion lines so that the second save can be told from the first.
  auto saves = [&] {
    const std::string texts = host.texts(A);
    int count = 0;
    for (std::size_t at = texts.find("Add games complete\r\n"); at != std::string::npos;
         at = texts.find("Add games complete\r\n", at + 1))
      ++count;
    return count;
  };
  // Waits up to 3000 × 10 ms for both saves.
  for (int i = 0; i < 3000 && saves() < 2; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(saves(), 2) << host.texts(A);
  service.reset();
  EXPECT_EQ(fs::file_size(data / "gamedblocal.dat"), 1048576u + 636u);
}

TEST_F(Learning, DamagedDatabaseMeansNoSaveAndUnchangedFiles) {
  std::string bad(1048636, '\0');
  bad[4] = 1;  // a hash size of 262145
  bad[6] = 4;
  // Written before start(), so the engine meets the damaged file while it starts.
  ASSERT_TRUE(platform::writefilesafely(data / "learn9.dat", bad));
  start();
  // The import's first game brings the start-up's text to its window.
  service->Learngame(A, ninegame("nine.sgf"));
  ASSERT_GE(gamesadded(0), 0);
  EXPECT_TRUE(waittext(A, "learn9.dat refused: hash size 262145, not 262144"));
  service->Savegamedb();
  EXPECT_TRUE(waittext(A, "Can't save game database.\r\n"));
  es::seenmovesanswer answer;
  EXPECT_EQ(service->Getseenmoves(A, 0, &answer), 0);
  EXPECT_EQ(answer.strength, -30);
  EXPECT_EQ(service->link().enginestate.load(), 0);
  service.reset();
  // The refused file stays byte for byte as written, and no gamedb.dat is created.
  EXPECT_EQ(bytesof(data / "learn9.dat"), bad);
  EXPECT_FALSE(fs::exists(data / "gamedb.dat"));
}

TEST_F(Learning, ShippedDatabasesAreCopiedWhereMissing) {
  // A shipped 19x19 database, and a user who has a 9x9 one of their own.
  {
    // Fresh databases are built and saved in a scratch folder, then all four files are copied into
    // the program folder as the shipped ones.
    scratchfolder build("shipped");
    ASSERT_TRUE(knowledge::loadlearn(build.path().string() + "/"));
    ASSERT_TRUE(knowledge::savelearn());
    knowledge::freelearn();
    for (const char* name : {"gamedb.dat", "learn.dat", "gamedb9.dat", "learn9.dat"})
      fs::copy_file(build.path() / name, program / name);
  }
  const std::string mine = "not touched";
  // The user's own 9x9 game database holds plain text; start-up must leave it alone and, with it
  // present, copy no learn9.dat either.
  ASSERT_TRUE(platform::writefilesafely(data / "gamedb9.dat", mine));
  start();
  // Starting and destroying the service is enough for the copy; no request is sent.
  service.reset();
  EXPECT_EQ(bytesof(data / "gamedb.dat"), bytesof(program / "gamedb.dat"));
  EXPECT_EQ(bytesof(data / "learn.dat"), bytesof(program / "learn.dat"));
  EXPECT_EQ(bytesof(data / "gamedb9.dat"), mine);
  EXPECT_FALSE(fs::exists(data / "learn9.dat"));
}

TEST_F(Learning, AQuestionAfterTheEngineEndedReadsZeroNotTheLastAnswer) {
  start();
  service->Learngame(A, ninegame("nine.sgf"));
  ASSERT_GE(gamesadded(0), 0);
  es::setupplayers players;
  service->Setupengine(A, 9, 0, 0, 0, 1, players);
  const std::uint16_t known = records::packedmove::point(4, 4, 0).value;
  ASSERT_EQ(service->Isfuseki(A, known, 0), 1);
  // A null answer pointer is accepted; the return value alone carries the answer.
  ASSERT_EQ(service->Getseenmoves(A, 0, nullptr), 1);
  // The engine must end within five seconds before the questions below are asked of a service with
  // nobody to answer.
  ASSERT_TRUE(service->quit(5000ms));
  // Nobody answers now: each question reads 0 rather than what the engine
  // said to the one before.
  EXPECT_EQ(service->Isfuseki(A, known, 0), 0);
  EXPECT_EQ(service->Getseenmoves(A, 0, nullptr), 0);
}
