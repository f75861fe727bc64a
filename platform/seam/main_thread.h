#pragma once
// Seam: the main thread's message loop and the hand-over of calls to it.
//
// Everything of the program's own runs on the main thread. A worker hands a call over
// with PostToMainThread; the main thread runs posted calls whenever it processes
// messages: in the loop, in ProcessMessages and inside every modal loop (message boxes,
// input boxes, dialogs, the popup menu).
#include <functional>

namespace zv::os {

// Any thread. Queues the call and wakes the main thread.
void PostToMainThread(std::function<void()> call);

// Main thread. Runs the posted calls and dispatches the window messages that wait, then
// returns.
void ProcessMessages();

// Main thread. Runs until PostQuit's message is reached or the session ends.
void RunMessageLoop();

// Main thread. Asks the loop to end (a quit message is posted).
void PostQuit();

// Main thread, at shutdown. Drops the posted calls unrun (their workers are let go).
void DiscardPostedCalls();

// Main thread. Called once with the handler for the system's end of session (log-off or
// shut-down). It may run inside any modal loop; once it has run, the process ends at once
// (Windows is about to end it anyway), never returning into the frames below it.
void SetEndSessionHandler(std::function<void()> handler);

}  // namespace zv::os
