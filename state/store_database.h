#pragma once
// The saved-game stores: one SQLite file in the save folder holds every named store, each a set
// of keys with JSON values. A write replaces a store's keys in one transaction, and a committed
// transaction is on the device when the call returns, so a store is always wholly the last
// version written or the one before, even if the app is killed mid-save. A save point of the
// game writes several stores: a SavePoint held around it makes all its writes and clears one
// transaction, so that a kill restores one whole save point, never a mix of two.
//
// A file that is not a save file of ours (damaged, cut short, another program's database) is
// moved aside next to it, never deleted, and a fresh one is started. A file that cannot be used
// for a reason outside it (no space, no permission, locked, not a plain file) is left exactly as
// it is: the run plays on a copy in memory of whatever could be read. Each failure is one line in
// the debug trace, tagged "[save]"; the game tells the player once that progress is not saved.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace state {

class StoreDatabase {
 public:
  static constexpr const char* kFileName = "saves.db";

  // Opens (or creates) `saveDir`/saves.db. Never throws for a bad file or folder: when nothing
  // can be opened there, the stores live in memory for this run.
  explicit StoreDatabase(const std::filesystem::path& saveDir);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // Every key of the store as a JSON object; empty when the store holds no data. A stored text
  // that is not JSON at all comes back as a discarded value, which no reader accepts.
  nlohmann::json read(std::string_view store) const;
  // Replaces the store's keys by the members of `values` (a JSON object) in one transaction.
  // On failure the store keeps what it held; false, one log line, and the store is behind.
  // Inside a SavePoint the write joins its transaction: true says it joined; the save point's
  // end commits, and a failure there makes every store it wrote behind.
  bool write(std::string_view store, const nlohmann::json& values);
  bool clear(std::string_view store);
  bool holdsData(std::string_view store) const;  // the store has at least one key
  std::int64_t size(std::string_view store) const;  // bytes of its keys and values
  // The store's last write or clear failed: what the game holds is newer than what it holds.
  bool behind(std::string_view store) const { return behind_.contains(store); }

  const std::filesystem::path& file() const { return file_; }
  bool onDevice() const { return onDevice_; }  // false: saves will not outlive this run
  // Called after every write that fails (the stores are on the device but it refuses them).
  std::function<void()> onWriteFailure;

  // The game's own files in `saveDir` — the save file, SQLite's files beside it and the copies
  // set aside — are removed; nothing else there is touched. False, with the reason, on failure.
  static bool removeFiles(const std::filesystem::path& saveDir, std::string& error);

 private:
  friend class SavePoint;
  void begin();
  bool end();
  bool settled();  // after the commit or its failure: the stores saved again, or behind and the player told
  void open(const std::filesystem::path& saveDir);
  bool openFile(std::string& why);
  bool create();
  void configure();
  void openInMemory();
  void openCopy(const std::string& why, bool readable);
  void setAside(const std::string& reason);
  void close();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool onDevice_ = false;
  std::set<std::string, std::less<>> behind_;
  int depth_ = 0;                                // save points open, outermost first
  std::string failure_;                          // why the open save point cannot be committed
  std::set<std::string, std::less<>> written_;   // stores the open save point writes
};

// Every write and clear of `db` while it lives is one transaction, committed when it ends (the
// outermost one, when they nest).
class SavePoint {
 public:
  explicit SavePoint(StoreDatabase& db) : db_(db) { db_.begin(); }
  ~SavePoint() { db_.end(); }
  SavePoint(const SavePoint&) = delete;
  SavePoint& operator=(const SavePoint&) = delete;

 private:
  StoreDatabase& db_;
};

}  // namespace state
