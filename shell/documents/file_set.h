// The set of documents open at the last close, kept in "File set" of the settings file.
#pragma once

void SaveFileSet();
void RestoreFileSet();
