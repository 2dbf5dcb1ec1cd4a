#pragma once

class QString;
class Prompts;

// True when both paths reach the same file or folder: by device and inode where both exist,
// so that another spelling, a symbolic or hard link, or a second mount of its folder counts as
// the same. Paths that do not exist yet are compared as cleaned absolute paths.
bool isSameFile(const QString& left, const QString& right);

// Refuses `target` as the file an output or a copy would write when it is the open collection
// under any name: tells the user so and returns true. Nothing happens for an empty collection
// path.
bool refuseCollectionAsTarget(const QString& target, const QString& collectionPath,
                              Prompts& prompts);
