/*
 * Checks the engine service's command queue. Records given to queuecommand come back from
 * nextcommand in the order they went in, and a null unit still counts as queued and comes back as
 * nullptr. Queueing slows once a thousand records wait and speeds up again after the consumer
 * takes some. A consumer blocked in nextcommand wakes when a record arrives.
 */
#include "engineservice/commandqueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace es = engineservice;
using namespace std::chrono_literals;

namespace {

// Builds a heap record of the given kind and tag; the tag tells apart records of equal kind.
std::unique_ptr<es::gocommand> makecommand(int kind, int tag = 0) {
  auto command = std::make_unique<es::gocommand>();
  command->kind = kind;
  command->tag = tag;
  return command;
}

TEST(CommandQueue, FreshRecordHoldsTheEmptyMove) {
  es::gocommand command;
  EXPECT_EQ(command.move, 0x2800);
}

TEST(CommandQueue, HandsRecordsOutInQueueOrder) {
  es::commandqueue queue;
  // Kind 1 appears twice, so only the tag, the loop index, proves the order.
  const int kinds[] = {3, 1, 20, 0, 1, 2, 12};
  for (int i = 0; i < 7; ++i) {
    queue.queuecommand(makecommand(kinds[i], i));
  }
  EXPECT_EQ(queue.waiting(), 7);
  for (int i = 0; i < 7; ++i) {
    auto command = queue.nextcommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->kind, kinds[i]);
    EXPECT_EQ(command->tag, i);
  }
  EXPECT_EQ(queue.waiting(), 0);
  // With nothing waiting, the timed take gives nullptr once its 20 ms have passed instead of
  // blocking.
  EXPECT_EQ(queue.nextcommand(20ms), nullptr);
}

TEST(CommandQueue, UnitWithoutRecordYieldsNone) {
  es::commandqueue queue;
  queue.queuecommand(nullptr);
  queue.queuecommand(makecommand(1));
  // Two units, one record: the first take gets the record, the second none.
  auto command = queue.nextcommand();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->kind, 1);
  EXPECT_EQ(queue.nextcommand(), nullptr);
}

TEST(CommandQueue, ThousandWaitingReturnAtOnceAndTheNextBacksOff) {
  es::commandqueue queue;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    queue.queuecommand(makecommand(1, i));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  start = std::chrono::steady_clock::now();
  // The 1001st record blocks the caller for at least a second, yet it is still queued, as the
  // waiting count of 1001 shows.
  queue.queuecommand(makecommand(1, 1000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
  EXPECT_EQ(queue.waiting(), 1001);
  // Draining below the limit makes queueing fast again.
  queue.nextcommand();
  // Two takes bring the waiting count from 1001 to 999.
  queue.nextcommand();
  start = std::chrono::steady_clock::now();
  queue.queuecommand(makecommand(1, 1001));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST(CommandQueue, WakesAWaitingConsumer) {
  es::commandqueue queue;
  std::unique_ptr<es::gocommand> taken;
  // The consumer starts before anything is queued, so its untimed nextcommand must block until
  // queuecommand wakes it; the 20 ms sleep lets it reach the wait first.
  std::thread consumer([&] { taken = queue.nextcommand(); });
  std::this_thread::sleep_for(20ms);
  queue.queuecommand(makecommand(12));
  consumer.join();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->kind, 12);
}

}  // namespace
