#pragma once

#include <memory>

namespace quorbel {

// Frees what `memory` holds (the tables of a finished search or analysis) on a thread of its
// own, then hands the freed memory back to the system. The search answers first: the kernel
// takes about a tenth of a second to take back a gigabyte of pages, which neither `--seconds`
// nor a cancel in the editor should wait for. Without the hand-back the allocator would keep
// the memory for the next allocations of the searching thread, and a program that stays open
// after a search (the editor) would stay as large as its tables while idle. What is still
// queued when the program ends is freed before it exits.
void ReleaseInBackground(std::shared_ptr<void> memory);

}  // namespace quorbel
