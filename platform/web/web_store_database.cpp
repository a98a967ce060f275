// The saved-game stores in the browser's local storage: each store is one item holding all its
// keys as one JSON object, so that one write replaces the whole store at once and a tab closed
// mid-save leaves it wholly old or wholly new. Where the browser refuses storage (a private
// window), the page keeps the stores in memory and says on the console that it cannot save.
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
  var backing = {
    getItem: function(k) { return memory.has(k) ? memory.get(k) : null; },
    setItem: function(k, v) { memory.set(k, String(v)); },
    removeItem: function(k) { memory.delete(k); }
  };
  var onDevice = false;
  try {
    var probe = "FourRooms:probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
    backing = window.localStorage;
    onDevice = true;
  } catch (e) {
    console.warn("[save] this browser refuses storage (" + e + "): the game plays, but cannot save");
  }
  Module.saveStorage = {backing: backing, onDevice: onDevice};
  return onDevice ? 1 : 0;
});

EM_JS(char*, js_storage_get, (const char* key), {
  var v = null;
  try {
    v = Module.saveStorage.backing.getItem(UTF8ToString(key));
  } catch (e) {
    console.warn("[save] cannot read " + UTF8ToString(key) + ": " + e);
  }
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

// 1 written, 0 refused (full, or storage gone); the old value stays when refused.
EM_JS(int, js_storage_set, (const char* key, const char* value), {
  try {
    var k = UTF8ToString(key);
    var v = UTF8ToString(value);
    if (v === "") Module.saveStorage.backing.removeItem(k);
    else Module.saveStorage.backing.setItem(k, v);
    return 1;
  } catch (e) {
    console.warn("[save] cannot write " + UTF8ToString(key) + ": " + e);
    return 0;
  }
});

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

bool StoreDatabase::write(std::string_view store, const nlohmann::json& values) {
  std::string failure, text;
  if (!values.is_object()) failure = "the values are not a set of keys";
  try {
    if (failure.empty() && !values.empty()) text = values.dump();
  } catch (const nlohmann::json::exception& e) {
    failure = e.what();  // text that is not UTF-8
  }
  if (failure.empty() && js_storage_set(itemName(store).c_str(), text.c_str()) == 1) return true;
  if (failure.empty()) failure = "the browser refused it";
  spdlog::error("[save] cannot write store \"{}\": {}; it keeps what it held before", store, failure);
  return false;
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
