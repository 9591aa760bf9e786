// Large reads and writes split into pieces that run on the cores the process may use. A piece
// starts from the state the pieces before it leave, found by passing over them without storing
// anything, so the result is the same however the work is cut.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace vorn::pieces {

// The most pieces, however small the forced size.
inline constexpr std::size_t kMost = 64;

// Where to cut work of `size` units: the end of each piece in order, the last one size.
// forced > 0 cuts a piece every `forced` units (at most kMost pieces). Otherwise the work
// stays whole below `threshold` units and is cut into one piece per core above it (at most
// maxThreads pieces; 0: no limit), sized so that the pieces end together when passing over a
// unit costs `pass` of working on it; cores that would spend most of their time passing over
// what others work on get no piece.
std::vector<std::size_t> Ends(std::size_t size, std::size_t forced, std::size_t threshold,
                              double pass, int maxThreads);

// Runs work(j) for every piece j below count: piece 0 on the calling thread and each other
// one on a thread of its own, as long as no more than maxThreads threads (the calling one
// included; 0: no limit) run at once; the others run on the calling thread after piece 0, as
// do those whose thread cannot be started. Then calls waiting(), when given, on the calling
// thread while the threads run, and returns once all have ended, rethrowing the first
// exception a piece threw.
void Run(std::size_t count, int maxThreads, const std::function<void(std::size_t)>& work,
         const std::function<void()>& waiting = {});

}  // namespace vorn::pieces
