/*
 * Reads art folders into symbols, pictures, fonts and sounds, and refuses bad input with an
 * ArtError that names the place. The first folder supplies the settings; later folders may replace
 * symbols of earlier ones. Loading runs in a fixed order: settings first, since text children are
 * checked against the fonts, then the symbol files, then resolve(), which turns the symbol names
 * noted in pendingSymbols_ into pointers and refuses cycles. Placements point straight at entries
 * of symbols_ and pictures_, so those entries must stay in place for the library's life.
 */
#include "display/art_library.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace display {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// No art file comes near this; a larger one would only eat memory.
constexpr size_t kMaxFileBytes = 32u << 20;

// The size is checked before the buffer is allocated, so an oversized file costs no memory. The
// text is cut to what was really read, should the file have shrunk in between.
std::string readFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw ArtError(path + ": not a plain file");
  const auto size = fs::file_size(path, ec);
  if (!ec && size > kMaxFileBytes)
    throw ArtError(path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB; no art file is that big");
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) throw ArtError(path + ": cannot be read");
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

json parseJson(const std::string& path) {
  std::string text = readFile(path);
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // Turn the byte offset into a line number an artist can find.
    size_t line = 1 + std::count(text.begin(), text.begin() + std::min(text.size(), e.byte), '\n');
    throw ArtError(path + ": line " + std::to_string(line) + ": not valid JSON (" + e.what() + ")");
  }
}

// The place an error message points at. With a child and frames it reads like "a.json: symbol
// 'door', child '#2', frames 1..5"; empty parts are left out.
struct Where {
  std::string file, symbol, child;
  std::string str(const std::string& frames = {}) const {
    std::string s = file + ": symbol '" + symbol + "'";
    if (!child.empty()) s += ", child '" + child + "'";
    if (!frames.empty()) s += ", frames " + frames;
    return s;
  }
};

// Returns alpha in the top byte, then red, green and blue. "#abc" is widened to "#aabbcc" and
// gives 0xFFAABBCC; "#11223380" gives 0x80112233. A plain number keeps its low 24 bits and is made
// opaque.
uint32_t parseColour(const json& v, const std::string& where) {
  if (v.is_number_unsigned()) return 0xFF000000u | (v.get<uint32_t>() & 0xFFFFFF);
  if (!v.is_string()) throw ArtError(where + ": a colour is \"#rrggbb\" or \"#rrggbbaa\"");
  std::string s = v.get<std::string>();
  if (s.size() == 4 && s[0] == '#') s = std::string("#") + s[1] + s[1] + s[2] + s[2] + s[3] + s[3];
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
      s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw ArtError(where + ": bad colour '" + s + "' (use \"#rrggbb\" or \"#rrggbbaa\")");
  uint32_t rgb = std::stoul(s.substr(1, 6), nullptr, 16);
  uint32_t a = s.size() == 9 ? std::stoul(s.substr(7, 2), nullptr, 16) : 0xFF;
  return (a << 24) | rgb;
}

// Fields of an art file, each checked for its type, so that every error names the field.
double num(const json& o, const char* key, double fallback, const std::string& where) {
  if (!o.contains(key)) return fallback;
  if (!o[key].is_number()) throw ArtError(where + ": '" + key + "' must be a number");
  // A JSON number may still come out infinite as a double, and that would spread through all later
  // geometry.
  const double v = o[key].get<double>();
  if (!std::isfinite(v)) throw ArtError(where + ": '" + key + "' is too large a number");
  return v;
}

double numIn(const json& o, const char* key, double fallback, double lo, double hi, const std::string& where) {
  // The bounds are inclusive, and the fallback passes through the same check, so a default must
  // lie inside them too.
  const double v = num(o, key, fallback, where);
  if (v < lo || v > hi)
    throw ArtError(where + ": '" + key + "' is " + o[key].dump() + "; it lies between " + json(lo).dump() + " and " +
                   json(hi).dump());
  return v;
}

bool flag(const json& o, const char* key, bool fallback, const std::string& where) {
  if (!o.contains(key)) return fallback;
  if (!o[key].is_boolean()) throw ArtError(where + ": '" + key + "' must be true or false");
  return o[key].get<bool>();
}

std::string text(const json& o, const char* key, const std::string& fallback, const std::string& where) {
  if (!o.contains(key)) return fallback;
  if (!o[key].is_string()) throw ArtError(where + ": '" + key + "' must be a text");
  return o[key].get<std::string>();
}

// A whole number in lo..hi, or nothing.
std::optional<int> whole(const json& v, long long lo, long long hi) {
  // 5.0 is refused as well: JSON stores it as a floating-point number, not an integer.
  if (!v.is_number_integer()) return std::nullopt;
  // Large unsigned values are compared before the conversion below, where one beyond the signed
  // range would turn negative. The cast of hi needs hi to be zero or more.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(hi)) return std::nullopt;
  const long long n = v.get<long long>();
  if (n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}

// Four numbers, as a rectangle: [x, y, width, height].
Rect rect(const json& v, const std::string& what, const std::string& where) {
  if (!v.is_array() || v.size() != 4) throw ArtError(where + ": '" + what + "' is [x, y, width, height]");
  double r[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
      throw ArtError(where + ": '" + what + "' values must be numbers");
    r[i] = v[i].get<double>();
  }
  return {r[0], r[1], r[2], r[3]};
}

// A symbol's timeline; an absurd count would only make frame arithmetic overflow.
constexpr int kMaxFrames = 100000;

}  // namespace

namespace {

// The attributes of the <svg> tag. Read by hand: a picture may be large, and its tag too.
std::map<std::string, std::string> svgAttributes(const std::string& svg) {
  std::map<std::string, std::string> attrs;
  size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    ++at;
    // The name must be followed by a space, '>' or '/', so a longer tag name that merely starts
    // with svg is passed over, as are an XML header and a doctype.
    if (svg.compare(at, 3, "svg") == 0 || svg.compare(at, 3, "SVG") == 0) {
      const size_t after = at + 3;
      if (after < svg.size() &&
          (std::isspace(static_cast<unsigned char>(svg[after])) || svg[after] == '>' || svg[after] == '/')) {
        at = after;
        break;
      }
    }
  }
  if (at == std::string::npos) return attrs;
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; };
  while (at < svg.size()) {
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    if (at >= svg.size() || svg[at] == '>' || svg[at] == '/') break;
    const size_t name = at;
    while (at < svg.size() && isName(svg[at])) ++at;
    if (at == name) break;
    std::string key = svg.substr(name, at - name);
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    // An attribute without a value is skipped and reading goes on with the next name. A value
    // without quotes or without a closing quote ends the reading, and what was gathered so far is
    // returned.
    if (at >= svg.size() || svg[at] != '=') continue;
    ++at;
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) break;
    const char quote = svg[at++];
    const size_t end = svg.find(quote, at);
    if (end == std::string::npos) break;
    attrs[key] = svg.substr(at, end - at);
    at = end + 1;
  }
  return attrs;
}

// Numbers separated by spaces or commas; nothing when one is not a finite number.
std::optional<std::vector<double>> numbers(const std::string& text, const char* unit = "") {
  // Empty text gives an empty list, not a failure, so callers check the count as well. With the
  // unit "px", "120px" gives 120; with no unit the leftover "px" is not a number and the whole
  // text is refused.
  std::vector<double> out;
  const char* p = text.c_str();
  while (true) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (!*p) break;
    char* end = nullptr;
    // strtod reports a range error only through errno and never clears it, so an old value has to
    // be wiped before each call.
    errno = 0;
    const double v = std::strtod(p, &end);
    if (end == p || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    p = end;
    if (*unit && std::strncmp(p, unit, std::strlen(unit)) == 0) p += std::strlen(unit);
    out.push_back(v);
  }
  return out;
}

}  // namespace

bool readSvgBox(const std::string& svg, Rect& box) {
  const auto attrs = svgAttributes(svg);
  // A viewBox decides alone: if it is malformed or empty the picture is refused, even when width
  // and height would do.
  if (auto it = attrs.find("viewBox"); it != attrs.end()) {
    const auto v = numbers(it->second);
    if (!v || v->size() != 4) return false;
    box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return !box.empty();
  }
  const auto w = attrs.find("width"), h = attrs.find("height");
  if (w == attrs.end() || h == attrs.end()) return false;
  const auto wv = numbers(w->second, "px"), hv = numbers(h->second, "px");
  if (!wv || !hv || wv->size() != 1 || hv->size() != 1) return false;
  // Without a viewBox the origin is 0, 0: width="120px" and height="80" give the box 0, 0, 120,
  // 80.
  box = {0, 0, wv->front(), hv->front()};
  return !box.empty();
}

std::unique_ptr<ArtLibrary> ArtLibrary::load(const std::string& dir) { return load(std::vector<std::string>{dir}); }

std::unique_ptr<ArtLibrary> ArtLibrary::load(const std::vector<std::string>& dirs) {
  if (dirs.empty()) throw ArtError("no art folder given");
  auto lib = std::unique_ptr<ArtLibrary>(new ArtLibrary());
  // Settings and fonts come from the first folder only; a library.json in a later folder is not
  // read here.
  lib->dir_ = dirs.front();
  lib->readSettings();
  for (size_t d = 0; d < dirs.size(); ++d) {
    std::vector<std::string> files;
    fs::path symbolsDir = fs::path(dirs[d]) / "symbols";
    if (!fs::is_directory(symbolsDir)) throw ArtError(symbolsDir.string() + ": folder of symbol files is missing");
    for (auto& e : fs::recursive_directory_iterator(symbolsDir))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory iteration has no fixed order. Sorting makes the files load in the same order
    // everywhere, so the same mistake gives the same message.
    std::sort(files.begin(), files.end());
    // Files of the second and later folders are overlays, which may redefine symbols already read.
    for (auto& f : files) lib->readSymbolFile(f, dirs[d], d > 0);
  }
  // Only now are all names known; a child may use a symbol from a file or folder read after its
  // own.
  lib->resolve();
  lib->sounds_ = SoundTable::load(dirs);
  return lib;
}

void ArtLibrary::readSettings() {
  std::string path = (fs::path(dir_) / "library.json").string();
  if (!fs::exists(path)) throw ArtError(path + ": the art library's settings file is missing");
  json j = parseJson(path);
  if (!j.is_object()) throw ArtError(path + ": must hold a JSON object");
  fps_ = num(j, "fps", 30, path);
  if (fps_ <= 0 || fps_ > 240) throw ArtError(path + ": 'fps' must lie between 1 and 240");
  if (j.contains("fonts")) {
    if (!j["fonts"].is_object()) throw ArtError(path + ": 'fonts' maps font names to files");
    for (auto& [name, file] : j["fonts"].items()) {
      if (!file.is_string()) throw ArtError(path + ": font '" + name + "' must name a file");
      fs::path fp = fs::path(dir_) / file.get<std::string>();
      if (!fs::exists(fp)) throw ArtError(path + ": font '" + name + "': file " + fp.string() + " is missing");
      // The full path is stored, so users of the font need not know the art folder.
      fonts_[name] = fp.string();
    }
  }
}

const Picture& ArtLibrary::picture(const std::string& dir, const std::string& rel, const std::string& where) {
  fs::path fp = fs::path(dir) / "pictures" / rel;
  // The normalised path is the key, so "a/../b.svg" and "b.svg" share one entry. The folder is
  // part of it, which keeps an overlay's picture apart from one of the same name in the base
  // folder.
  std::string key = fp.lexically_normal().string();
  auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  if (!fs::exists(fp)) throw ArtError(where + ": picture file " + fp.string() + " is missing");
  Picture p;
  p.path = rel;
  p.file = fp.string();
  std::string text = readFile(p.file);
  // Only the size is taken from the picture here; the text is dropped and just the file's path is
  // kept.
  if (!readSvgBox(text, p.box))
    throw ArtError(where + ": picture " + fp.string() +
                   " has no usable size: its <svg> needs a viewBox of four numbers, or a width and a height, above 0");
  // Placements keep the address of this entry, so the container must not move its elements as it
  // grows.
  return pictures_.emplace(key, std::move(p)).first->second;
}

void ArtLibrary::readSymbolFile(const std::string& path, const std::string& dir, bool overlay) {
  json j = parseJson(path);
  if (!j.is_object() || !j.contains("symbols") || !j["symbols"].is_object())
    throw ArtError(path + ": must hold an object with a \"symbols\" object");
  for (auto& [name, def] : j["symbols"].items()) {
    Where w{path, name, {}};
    try {
      readSymbol(path, name, def, dir, overlay);
    } catch (const json::exception& e) {
      // Every field is checked on its own; this is the net under those checks.
      throw ArtError(w.str() + ": " + e.what());
    }
  }
}

// Builds one symbol in an order that matters: the frame count, then the labels, which must fit in
// it, then stops and children, whose frame references need both. The symbol is stored only at the
// end, so an error leaves no half-read one behind.
void ArtLibrary::readSymbol(const std::string& path, const std::string& name, const nlohmann::json& def,
                            const std::string& dir, bool overlay) {
  {
    Where w{path, name, {}};
    if (symbols_.count(name)) {
      bool sameFolder = fs::path(symbols_[name].file).string().rfind(fs::path(dir).string(), 0) == 0;
      if (!overlay || sameFolder) throw ArtError(w.str() + ": defined twice (also in " + symbols_[name].file + ")");
      symbols_.erase(name);
      // The replaced symbol's child references must go with it; otherwise resolve() would apply
      // them to the new children, or index past their end if there are fewer. The newline in the
      // prefix keeps "door" from also dropping the entries of "door2".
      std::erase_if(pendingSymbols_, [&, prefix = name + "\n"](auto& kv) { return kv.first.rfind(prefix, 0) == 0; });
    }
    if (!def.is_object()) throw ArtError(w.str() + ": must be an object");
    Symbol s;
    s.name = name;
    s.file = path;
    if (def.contains("frames")) {
      const auto frames = whole(def["frames"], 1, kMaxFrames);
      if (!frames)
        throw ArtError(w.str() + ": 'frames' is " + def["frames"].dump() + "; a symbol has a whole number of 1 to " +
                       std::to_string(kMaxFrames) + " frames");
      s.frames = *frames;
    }
    if (def.contains("labels")) {
      if (!def["labels"].is_object()) throw ArtError(w.str() + ": 'labels' maps label names to frames");
      std::set<int> used;
      for (auto& [label, f] : def["labels"].items()) {
        if (!f.is_number_integer()) throw ArtError(w.str() + ": label '" + label + "' must give a frame number");
        const auto frame = whole(f, 1, s.frames);
        if (!frame)
          throw ArtError(w.str() + ", frame " + f.dump() + ": label '" + label + "' lies outside frames 1.." +
                         std::to_string(s.frames));
        const int fr = *frame;
        // With one label to a frame, the span of a label always holds at least one frame.
        if (!used.insert(fr).second)
          throw ArtError(w.str() + ", frame " + std::to_string(fr) + ": two labels on one frame");
        s.labels.emplace_back(label, fr);
      }
      // frameRef takes the next label in this list as the end of a span, so the list must run by
      // frame; the JSON object yields its labels in the order of their names.
      std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
    }
    s.loop = flag(def, "loop", false, w.str());
    s.autoplay = flag(def, "autoplay", false, w.str());
    s.mouse = flag(def, "mouse", true, w.str());

    // A frame reference is a number or a label; as a range end a label means the end of its span.
    auto frameRef = [&](const json& v, bool rangeEnd, const std::string& what) -> int {
      if (v.is_number_integer()) {
        const auto f = whole(v, 1, s.frames);
        if (!f)
          throw ArtError(w.str() + ": " + what + " frame " + v.dump() + " lies outside frames 1.." +
                         std::to_string(s.frames));
        return *f;
      }
      if (v.is_string()) {
        std::string l = v.get<std::string>();
        for (size_t i = 0; i < s.labels.size(); ++i)
          if (s.labels[i].first == l) {
            if (!rangeEnd) return s.labels[i].second;
            // A span runs up to the frame before the next label, or to the symbol's last frame.
            // With a1 at 1 and a2 at 10 in 20 frames, a1 as a range end means 9 and a2 means 20.
            return i + 1 < s.labels.size() ? s.labels[i + 1].second - 1 : s.frames;
          }
        throw ArtError(w.str() + ": " + what + " names label '" + l + "', which the symbol does not have");
      }
      throw ArtError(w.str() + ": " + what + " must be a frame number or a label");
    };

    if (def.contains("stops")) {
      if (!def["stops"].is_array()) throw ArtError(w.str() + ": 'stops' lists frames or labels");
      for (auto& f : def["stops"]) s.stops.insert(frameRef(f, false, "stop"));
    }

    if (def.contains("children")) {
      if (!def["children"].is_array()) throw ArtError(w.str() + ": 'children' must be a list");
      // Ids count from 1 in list order, and resolve() finds a child again as children[id - 1], so
      // every child must be stored, in this order.
      int id = 0;
      for (auto& c : def["children"]) {
        Placement p;
        p.id = ++id;
        Where cw = w;
        if (!c.is_object()) throw ArtError(w.str() + ": child " + std::to_string(id) + " must be an object");
        p.name = text(c, "name", std::string(), w.str() + ", child " + std::to_string(id));
        // A child without a name is called by its number in messages, such as "#3".
        cw.child = p.name.empty() ? "#" + std::to_string(id) : p.name;
        // Frames first, so that later errors can name them.
        p.first = 1;
        p.last = s.frames;
        if (c.contains("frames")) {
          const json& f = c["frames"];
          if (f.is_array() && f.size() == 2) {
            p.first = frameRef(f[0], false, "child '" + cw.child + "' first");
            p.last = frameRef(f[1], true, "child '" + cw.child + "' last");
          } else {
            // A single value serves as both ends: the number 5 gives 5..5, while a label gives its
            // whole span, such as 1..9 for a1 above.
            p.first = frameRef(f, false, "child '" + cw.child + "'");
            p.last = frameRef(f, true, "child '" + cw.child + "'");
          }
          if (p.last < p.first) throw ArtError(cw.str() + ": frame range ends before it starts");
        }
        std::string frames = std::to_string(p.first) + ".." + std::to_string(p.last);
        std::string where = cw.str(frames);
        // Each contains() counts as 0 or 1, so a child with no kind and one with two kinds are
        // both caught.
        int kinds = c.contains("symbol") + c.contains("picture") + c.contains("text") + c.contains("shape");
        if (kinds != 1) throw ArtError(where + ": needs exactly one of symbol, picture, text or shape");
        if (c.contains("symbol")) {
          p.kind = Placement::Kind::Clip;
          if (!c["symbol"].is_string()) throw ArtError(where + ": 'symbol' must be a symbol name");
          // The name is only noted, because the symbol may not have been read yet. The key joins
          // the owner's name and the child's id, which resolve() splits again.
          pendingSymbols_[name + "\n" + std::to_string(p.id)] = c["symbol"].get<std::string>();
        } else if (c.contains("picture")) {
          p.kind = Placement::Kind::Picture;
          if (!c["picture"].is_string()) throw ArtError(where + ": 'picture' must be a file name");
          // The picture is looked up in the folder of the symbol file that names it, so an overlay
          // has to bring its own pictures.
          p.picture = &picture(dir, c["picture"].get<std::string>(), where);
        } else if (c.contains("text")) {
          p.kind = Placement::Kind::Text;
          const json& t = c["text"];
          if (!t.is_object()) throw ArtError(where + ": 'text' must be an object");
          p.text.value = text(t, "value", std::string(), where);
          p.text.font = text(t, "font", std::string("Comfortaa-Bold"), where);
          // The default font is checked too, so a text that names no font still needs that one
          // listed in the settings.
          if (!fonts_.count(p.text.font)) throw ArtError(where + ": font '" + p.text.font + "' is not in library.json");
          // Sizes within reason: the renderer turns them into pixels.
          p.text.size = numIn(t, "size", 20, 1, 1000, where);
          p.text.width = numIn(t, "width", 200, 0, 100000, where);
          p.text.height = numIn(t, "height", 0, 0, 100000, where);
          p.text.wrap = flag(t, "wrap", false, where);
          if (t.contains("color")) p.text.color = parseColour(t["color"], where);
          std::string align = text(t, "align", std::string("left"), where);
          if (align == "left") p.text.align = Align::Left;
          else if (align == "center" || align == "centre") p.text.align = Align::Centre;
          else if (align == "right") p.text.align = Align::Right;
          else throw ArtError(where + ": align is left, center or right");
        } else {
          p.kind = Placement::Kind::Shape;
          const json& sh = c["shape"];
          if (!sh.is_object() || !sh.contains("rect") || !sh["rect"].is_array() || sh["rect"].size() != 4)
            throw ArtError(where + ": 'shape' needs \"rect\": [x, y, width, height]");
          p.rect = rect(sh["rect"], "rect", where);
          if (sh.contains("fill")) p.fill = parseColour(sh["fill"], where);
          p.radius = num(sh, "radius", 0, where);
        }
        p.base.x = num(c, "x", 0, where);
        p.base.y = num(c, "y", 0, where);
        // 'scale' is the default for both axes and a single axis overrides it: scale 2 with scaleX
        // 3 gives 3 across and 2 down.
        double sc = num(c, "scale", 1, where);
        p.base.scaleX = num(c, "scaleX", sc, where);
        p.base.scaleY = num(c, "scaleY", sc, where);
        p.base.rotation = num(c, "rotation", 0, where);
        p.base.alpha = num(c, "alpha", 1, where);
        p.base.visible = flag(c, "visible", true, where);
        p.mouse = flag(c, "mouse", true, where);
        if (c.contains("mask")) p.mask = rect(c["mask"], "mask", where);
        if (c.contains("keys")) {
          if (!c["keys"].is_array()) throw ArtError(where + ": 'keys' must be a list");
          for (auto& k : c["keys"]) {
            if (!k.is_object() || !k.contains("frame")) throw ArtError(where + ": every key needs a 'frame'");
            Keyframe kf;
            // A label here means its first frame, not its span.
            kf.frame = frameRef(k["frame"], false, "key of child '" + cw.child + "'");
            if (kf.frame < p.first || kf.frame > p.last)
              throw ArtError(cw.str(frames) + ", frame " + std::to_string(kf.frame) +
                             ": key lies outside the child's frames");
            auto opt = [&](const char* key) -> std::optional<double> {
              // A missing value stays empty instead of becoming 0, so a key that sets only x can
              // be told from one that also moves y to 0.
              if (!k.contains(key)) return std::nullopt;
              return num(k, key, 0, where + ", key value");
            };
            kf.x = opt("x");
            kf.y = opt("y");
            // 'scale' must come first, so that scaleX or scaleY in the same key can override it
            // for one axis.
            if (auto sc2 = opt("scale")) kf.scaleX = kf.scaleY = sc2;
            if (auto v = opt("scaleX")) kf.scaleX = v;
            if (auto v = opt("scaleY")) kf.scaleY = v;
            kf.rotation = opt("rotation");
            kf.alpha = opt("alpha");
            std::string ease = text(k, "ease", std::string("linear"), where);
            if (ease == "linear") kf.ease = Keyframe::Ease::Linear;
            else if (ease == "in") kf.ease = Keyframe::Ease::In;
            else if (ease == "out") kf.ease = Keyframe::Ease::Out;
            else if (ease == "hold") kf.ease = Keyframe::Ease::Hold;
            else throw ArtError(where + ": ease is linear, in, out or hold");
            p.keys.push_back(kf);
          }
          // Keys may be listed in any order in the file; they are kept by frame.
          std::sort(p.keys.begin(), p.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
        }
        s.children.push_back(std::move(p));
      }
    }
    symbols_.emplace(name, std::move(s));
  }
}

// Works in two passes: first every noted name becomes a pointer, then the finished graph is
// searched for cycles. The search follows those pointers, so it cannot run before the first pass
// is complete.
void ArtLibrary::resolve() {
  for (auto& [key, wanted] : pendingSymbols_) {
    size_t nl = key.find('\n');
    // The owner is there: a symbol that fails to load ends the whole load, and a replaced one took
    // its entries along.
    Symbol& s = symbols_.at(key.substr(0, nl));
    int id = std::stoi(key.substr(nl + 1));
    Placement& p = s.children[id - 1];
    auto it = symbols_.find(wanted);
    if (it == symbols_.end())
      throw ArtError(Where{s.file, s.name, p.name.empty() ? "#" + std::to_string(id) : p.name}.str(
                         std::to_string(p.first) + ".." + std::to_string(p.last)) +
                     ": uses symbol '" + wanted + "', which no art file defines");
    // The pointer leads into symbols_ itself, so symbols must not be erased or replaced after
    // this.
    p.symbol = &it->second;
  }
  pendingSymbols_.clear();
  // A symbol that contains itself would build clips without end.
  std::map<const Symbol*, int> state;  // 1 visiting, 2 done
  // A depth-first walk in which path holds the symbols now open. If a holds b and b holds a, the
  // walk meets a while it is still being visited and reports that b contains itself: "a > b > a".
  std::function<void(const Symbol&, std::vector<std::string>&)> visit = [&](const Symbol& s,
                                                                           std::vector<std::string>& path) {
    state[&s] = 1;
    path.push_back(s.name);
    for (auto& p : s.children) {
      if (!p.symbol) continue;
      // A symbol not met before reads as 0, since the map creates the missing entry with that
      // value.
      if (state[p.symbol] == 1) {
        std::string chain;
        for (auto& n : path) chain += n + " > ";
        throw ArtError(s.file + ": symbol '" + s.name + "' contains itself: " + chain + p.symbol->name);
      }
      // A finished symbol is not walked again, so one used in many places costs one visit and is
      // not mistaken for a cycle.
      if (state[p.symbol] == 0) visit(*p.symbol, path);
    }
    path.pop_back();
    state[&s] = 2;
  };
  // Each symbol is tried as a start, because a cycle may lie among symbols that no other symbol
  // uses.
  for (auto& [n, s] : symbols_) {
    std::vector<std::string> path;
    if (state[&s] == 0) visit(s, path);
  }
}

// Returns null for an unknown name, for callers that can do without the symbol; require() throws
// instead.
const Symbol* ArtLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

const Symbol& ArtLibrary::require(const std::string& name) const {
  auto* s = symbol(name);
  // The message names the first folder only, even when several were loaded.
  if (!s) throw ArtError(dir_ + ": no art file defines the symbol '" + name + "'");
  return *s;
}

}  // namespace display
