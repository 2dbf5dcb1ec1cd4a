#pragma once

#include <QtGlobal>
#include <functional>

enum class BlockCopy { Complete, ShortWrite };

// Copies everything from the source's position on into the target in blocks of `blockSize`
// bytes, `blocksPerTransfer` of them moved at a time as buffered I/O would, and tells `copied`
// the bytes copied so far after each transfer. A block the target does not take whole (a full
// disk) ends the copy as a short write; any other failure throws FileError. Both are open file
// descriptors; the blocks move inside the kernel where the system can, so that the copy costs
// about what a plain cp costs.
BlockCopy copyInBlocks(int source, int target, qint64 blockSize, int blocksPerTransfer,
                       const std::function<void(qint64 copied)>& copied);
