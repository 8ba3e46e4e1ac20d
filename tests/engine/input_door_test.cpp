/*
 * Checks InputDoor, which runs an input's action at once unless a step is already running. During
 * a step, clicks, buttons, keys and ticks are dropped, while peer messages and close requests
 * queue up and run in arrival order after the step, each as a step of its own. Enter reports
 * whether the input was run or queued.
 */
#include "engine/input_door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace klondar {
namespace {

TEST(InputDoor, WhatArrivesDuringAStepIsDroppedOrWaitsByItsKind) {
  InputDoor door;
  std::vector<std::string> ran;
  std::vector<bool> entered;
  door.Enter(InputKind::kButton, [&] {
    ran.push_back("step");
    const struct {
      InputKind kind;
      const char* name;
    } arrivals[] = {
        {InputKind::kClick, "click"},        {InputKind::kPeerMessage, "peer 1"},
        {InputKind::kButton, "button"},      {InputKind::kKey, "key"},
        {InputKind::kTick, "tick"},          {InputKind::kCloseRequest, "close"},
        {InputKind::kPeerMessage, "peer 2"},
    };
    for (const auto& a : arrivals) {
      entered.push_back(door.Enter(a.kind, [&ran, name = a.name] { ran.push_back(name); }));
    }
    // Of the seven arrivals only the two peer messages and the close request are kept.
    EXPECT_EQ(door.Waiting(), 3u);
    ran.push_back("step end");
  });
  EXPECT_EQ(ran, (std::vector<std::string>{"step", "step end", "peer 1", "close", "peer 2"}));
  // Enter returns true for the three inputs kept and false for the four dropped.
  EXPECT_EQ(entered, (std::vector<bool>{false, true, false, false, false, true, true}));
  EXPECT_FALSE(door.StepRunning());
  EXPECT_EQ(door.Waiting(), 0u);
}

// Inputs queued by a queued peer message still follow the same rules: its click is dropped, and
// its close request runs only after it.
TEST(InputDoor, AWaitingInputRunsAsAStepOfItsOwn) {
  InputDoor door;
  std::vector<std::string> ran;
  door.Enter(InputKind::kTick, [&] {
    door.Enter(InputKind::kPeerMessage, [&] {
      EXPECT_TRUE(door.StepRunning());
      EXPECT_FALSE(door.Enter(InputKind::kClick, [&] { ran.push_back("click"); }));
      door.Enter(InputKind::kCloseRequest, [&] { ran.push_back("close"); });
      ran.push_back("peer");
    });
  });
  EXPECT_EQ(ran, (std::vector<std::string>{"peer", "close"}));
  // Between steps every kind runs at once.
  EXPECT_TRUE(door.Enter(InputKind::kClick, [&] { ran.push_back("click"); }));
  EXPECT_EQ(ran.back(), "click");
}

}  // namespace
}  // namespace klondar
