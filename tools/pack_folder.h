// Packs from folders: each file of a folder becomes a member, in the byte order of the names;
// each subfolder becomes a nested pack made the same way.
#pragma once
#include <string>
#include <vector>

#include "tools/pack_writer.h"

// Builds the pack of `folder` into `out`. The options apply to every pack; compression only to
// packs without subfolders, since a pack holding nested packs must stay plain to be read in
// place. False, with `error` set, when the folder cannot be read or the pack cannot be written.
bool BuildPackFromFolder(const std::string& folder, const PACKOPTIONS& options,
                         std::vector<uint8_t>* out, std::string* error);
