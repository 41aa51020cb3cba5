// A new file moved over the name is a different file: it keeps nothing of the old one but the
// name. That is only right when nothing else was the old file's: no link leads through the
// name, no other name shows it, and a new file gets the same mode and owner. Where the mode is
// not known (outside Wine) the replace keeps the access list itself.
#include "shell/documents/write_method.h"

bool ReplacingKeepsTheFile(const FileFacts& old, const FileFacts& fresh) {
    if (old.symlink || old.links != 1)
        return false;
    if (!old.hostKnown || !fresh.hostKnown)
        return !old.hostKnown && !fresh.hostKnown;
    return old.mode == fresh.mode && old.uid == fresh.uid && old.gid == fresh.gid;
}
