// How a save puts new bytes into an existing file: a new file moved over it, or the file itself.
#pragma once

struct FileFacts {
    unsigned links = 1;      // names of the file
    bool symlink = false;    // the name is a link (or a reparse point) to the file
    bool hostKnown = false;  // mode and owner below are known
    unsigned mode = 0;
    unsigned uid = 0;
    unsigned gid = 0;
};

bool ReplacingKeepsTheFile(const FileFacts& old, const FileFacts& fresh);
