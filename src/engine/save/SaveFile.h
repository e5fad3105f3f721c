#pragma once

#include <string>
#include <string_view>

#include "engine/SavedGamesShortInfo.h"

class GameProperties;
class World;

/// The content of a save file: eighteen items, each an object graph of its own. They are the version, the summary, the
/// fifteen items of `GameProperties` and the array of the world's lists. Each reading function takes its items off the
/// front of `bytes` and throws `Nrbf::Error` when they are damaged.
namespace SaveFile {

void WriteVersion(std::string& bytes);
void WriteSummary(std::string& bytes, const SavedGamesShortInfo::SavedGame& summary);
void DoSave(std::string& bytes, GameProperties& properties);
void WriteWorld(std::string& bytes, const World& world);

std::string ReadVersion(std::string_view& bytes);
SavedGamesShortInfo::SavedGame ReadSummary(std::string_view& bytes);
/// Properties that the version does not store keep their values.
void DoLoad(std::string_view& bytes, std::string_view version, GameProperties& properties);
void ReadWorld(std::string_view& bytes, World& world);

/// Files up to version 20201110 may hold broken links between coaches and clubs, and stale finances.
bool NeedsRepairs(std::string_view version);

}  // namespace SaveFile
