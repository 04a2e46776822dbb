#pragma once

namespace quorbel {

// Hands the memory that a search or an analysis freed back to the system. The allocator would
// keep it for the next allocations of the searching thread's arena, and a program that stays
// open after a search (the editor) would stay as large as the search's tables while idle.
void ReturnFreedMemory();

}  // namespace quorbel
