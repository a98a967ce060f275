// The saved-game stores in the browser's local storage: each store is one item holding all its
// keys as one JSON object. The writes of a save point are held back and set together, in one
// run of script that nothing interrupts; when the browser refuses one, those already set go back
// to what they held, so the storage holds one whole save point or the one before.
// A browser that refuses to store anything at the start (a private window, a full storage) still
// lets the game read what it holds: the run plays on a copy in memory of what could be read,
// and the player is told once that progress is not being saved, as on the desktop.
// The desktop's file-backed version of this class is state/store_database.cpp; the web build
// links this one instead.
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include "state/store_database.h"

namespace state {

namespace {

EM_JS(int, js_storage_open, (), {
  if (Module.saveStorage) return Module.saveStorage.onDevice ? 1 : 0;
  var memory = new Map();
  var readable = null;
  var onDevice = false;
  try {
    readable = window.localStorage;
    var probe = "FourRooms:probe";
    readable.setItem(probe, "1");
    readable.removeItem(probe);
    onDevice = true;
  } catch (e) {
    var why = String(e);
    try {
      if (readable) readable.getItem("FourRooms:probe");
    } catch (e2) {
      readable = null;
    }
    console.warn("[save] this browser refuses to store anything (" + why + "): the game plays on " +
                 (readable ? "the saves it could read" : "empty stores") + ", but cannot save");
  }
  // Refused: reads fall through to what the browser still holds, writes stay in memory.
  var backing = onDevice ? readable : {
    getItem: function(k) {
      if (memory.has(k)) return memory.get(k);
      try { return readable ? readable.getItem(k) : null; } catch (e) { return null; }
    },
    setItem: function(k, v) { memory.set(k, String(v)); },
    removeItem: function(k) { memory.set(k, null); }
  };
  Module.saveStorage = {backing: backing, onDevice: onDevice, pending: new Map()};
  return onDevice ? 1 : 0;
});

EM_JS(char*, js_storage_get, (const char* key), {
  var k = UTF8ToString(key);
  var v = null;
  var held = Module.saveStorage.pending;
  if (held.has(k)) {
    v = held.get(k) === "" ? null : held.get(k);
  } else {
    try {
      v = Module.saveStorage.backing.getItem(k);
    } catch (e) {
      console.warn("[save] cannot read " + k + ": " + e);
    }
  }
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

// Held back until the save point ends; "" clears the store.
EM_JS(void, js_storage_hold, (const char* key, const char* value), {
  Module.saveStorage.pending.set(UTF8ToString(key), UTF8ToString(value));
});

// Sets every held item: 1 all written, 0 refused (full, or storage gone), and then none is.
EM_JS(int, js_storage_commit, (), {
  var s = Module.saveStorage;
  var held = s.pending;
  s.pending = new Map();
  var before = [];
  try {
    held.forEach(function(v, k) {
      before.push([k, s.backing.getItem(k)]);
      if (v === "") s.backing.removeItem(k);
      else s.backing.setItem(k, v);
    });
    return 1;
  } catch (e) {
    console.warn("[save] the browser refused a save: " + e);
    before.reverse().forEach(function(kv) {
      try {
        if (kv[1] === null) s.backing.removeItem(kv[0]);
        else s.backing.setItem(kv[0], kv[1]);
      } catch (ignored) {
      }
    });
    return 0;
  }
});

EM_JS(void, js_storage_drop, (), { Module.saveStorage.pending = new Map(); });

std::string itemName(std::string_view store) { return "FourRooms:" + std::string(store); }

// The store's text, "" when it has none.
std::string stored(std::string_view store) {
  char* p = js_storage_get(itemName(store).c_str());
  if (!p) return {};
  std::string text(p);
  free(p);
  return text;
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& saveDir) : file_(saveDir / kFileName) {
  onDevice_ = js_storage_open() == 1;
}

StoreDatabase::~StoreDatabase() = default;

nlohmann::json StoreDatabase::read(std::string_view store) const {
  std::string text = stored(store);
  if (text.empty()) return nlohmann::json::object();
  nlohmann::json values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) {
    spdlog::error("[save] store \"{}\" holds no set of keys; it starts from its initial values", store);
    return nlohmann::json::object();
  }
  return values;
}

void StoreDatabase::begin() {
  if (depth_++ > 0) return;
  failure_.clear();
  written_.clear();
  js_storage_drop();
}

bool StoreDatabase::end() {
  if (--depth_ > 0) return failure_.empty();
  if (written_.empty()) return true;
  if (failure_.empty() && js_storage_commit() != 1) failure_ = "the browser refused it";
  js_storage_drop();
  return settled();
}

bool StoreDatabase::write(std::string_view store, const nlohmann::json& values) {
  begin();
  written_.emplace(store);
  std::string text;
  if (failure_.empty() && !values.is_object()) failure_ = "the values are not a set of keys";
  try {
    if (failure_.empty() && !values.empty()) text = values.dump();
  } catch (const nlohmann::json::exception& e) {
    failure_ = e.what();  // text that is not UTF-8
  }
  if (failure_.empty()) js_storage_hold(itemName(store).c_str(), text.c_str());
  return end();
}

bool StoreDatabase::clear(std::string_view store) { return write(store, nlohmann::json::object()); }

bool StoreDatabase::holdsData(std::string_view store) const { return size(store) > 0; }

std::int64_t StoreDatabase::size(std::string_view store) const {
  const nlohmann::json values = read(store);
  std::int64_t n = 0;
  for (auto& [key, value] : values.items()) n += std::int64_t(key.size() + value.dump().size());
  return n;
}

}  // namespace state
