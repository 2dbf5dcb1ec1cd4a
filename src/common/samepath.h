#pragma once

class QString;

// True when both paths name the same file or folder: another spelling of it, or a link to it,
// counts as the same. Paths that do not exist yet are compared as cleaned absolute paths.
bool isSamePath(const QString& left, const QString& right);
