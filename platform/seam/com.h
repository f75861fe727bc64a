#pragma once
// Seam: COM on the main thread, a single-threaded apartment opened at start-up.
namespace zv::os {

// CoInitialize(nullptr); true when it succeeded, so that the exit uninitialises it.
bool InitializeCom();
void UninitializeCom();

}  // namespace zv::os
