/*
 * Builds the HTML pages as strings: one for a level, one for a room without a walkthrough, and an
 * index of the rooms. Each page starts with the shared head, which carries the style inline, and
 * ends with the links back and the shared foot. A level's page is a run of step sections, each
 * with three closed tiers that tell more and more; pictures, marks, items and clues have small
 * helpers of their own that return pieces of HTML. Names and texts from the walkthrough are
 * escaped as they are put in, so a helper's result is finished HTML and must not be escaped again.
 */
#include "tools/walkthrough/page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "display/stage.h"
#include "tools/walkthrough/wording.h"

namespace walkthrough {

namespace {

// In stage units, added on all four sides so that the frame stands around the thing and does not
// cover its edge.
constexpr double kMarkPad = 6;

// The marks are placed in percent of .shot, which is why it is position:relative and holds nothing
// that adds to its size beside the picture. Giving it padding or a caption would shift the marks
// off their targets.
const char* kStyle = R"(
:root{--ink:#2b2118;--paper:#f4efe2;--card:#fffdf7;--line:#e4d9c2;--accent:#1f6b5e;--mark:#ff2f74;--badge:#c2185b}
*{box-sizing:border-box}
body{margin:0;font:17px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:var(--ink);background:var(--paper)}
main{max-width:760px;margin:0 auto;padding:10px 12px 48px}
h1{font-size:1.55em;margin:.35em 0 .15em}
a{color:var(--accent)}
.intro{margin:.2em 0 1em}
.small{font-size:.85em}
.video video{width:100%;border-radius:10px;background:#000;display:block}
.step{background:var(--card);border-radius:12px;padding:8px 12px 4px;margin:14px 0;box-shadow:0 1px 3px rgba(0,0,0,.14)}
.step h2{font-size:1.12em;margin:.3em 0 .4em}
.step h2 .n{color:var(--accent)}
details{border-top:1px solid var(--line)}
summary{cursor:pointer;padding:11px 2px;font-weight:600;list-style:none;min-height:44px}
summary::-webkit-details-marker{display:none}
summary::before{content:"\25B8\00A0";color:var(--accent)}
details[open]>summary::before{content:"\25BE\00A0"}
details>div{padding:0 2px 10px}
figure{margin:6px 0}
.shot{position:relative;line-height:0}
.shot img{width:100%;height:auto;border-radius:8px;display:block}
.mark{position:absolute;border:3px solid var(--mark);border-radius:12px;box-shadow:0 0 0 2px #fff,0 0 14px 3px rgba(255,47,116,.65)}
.mark.from{border-style:dashed}
.mark b{position:absolute;top:-13px;right:-13px;background:var(--badge);color:#fff;border-radius:12px;font-size:14px;line-height:1;padding:5px 7px;box-shadow:0 0 0 2px #fff}
.items{display:flex;flex-wrap:wrap;gap:12px;padding:0;margin:6px 0;list-style:none}
.items li{text-align:center;width:112px;font-size:.9em;line-height:1.25}
.items img{width:96px;height:96px;object-fit:contain;background:#dfeee9;border-radius:12px;padding:6px;display:block;margin:0 auto 4px}
.actions{padding-left:1.4em;margin:.3em 0}
.actions li{margin-bottom:12px}
.actions p{margin:.2em 0}
.row{background:#2b2118;border-radius:10px;padding:8px;text-align:center;line-height:0}
.row img{max-width:100%;height:auto}
.row figcaption{color:#f4efe2;line-height:1.3;font-size:.85em;padding-top:6px}
.wheels{display:flex;flex-wrap:wrap;gap:10px;padding:0;margin:6px 0;list-style:none}
.wheels li{text-align:center;font-size:.8em;line-height:1.2;width:64px}
.wheels img{height:64px;width:auto;max-width:64px;object-fit:contain;background:#2b2118;border-radius:8px;padding:4px;display:block;margin:0 auto 3px}
.clue{background:#2b2118;border-radius:10px;padding:6px;line-height:0}
.clue img{width:100%;height:auto;border-radius:6px}
.clue figcaption{color:#f4efe2;line-height:1.3;font-size:.85em;padding-top:6px;text-align:center}
.got img{width:40px;height:40px;vertical-align:middle;object-fit:contain}
a.watch{display:inline-block;padding:8px 12px;border-radius:20px;background:var(--accent);color:#fff;text-decoration:none;margin:4px 0 6px}
.rooms{padding:0;list-style:none}
.rooms li{background:var(--card);border-radius:12px;margin:10px 0;padding:14px}
)";

// The browser build's page lies above the rooms: a link back to it is shown where the pages are
// served with it (a desktop opens them as files, with no game page beside them).
const char* kBackScript = R"(
if (location.protocol !== 'file:') document.querySelectorAll('.back').forEach(function (a) { a.hidden = false; });
)";

// Listens on the document and looks the video up at the click, so it may stand in the head before
// the video exists. closest() also finds the link when something inside it was tapped. If there is
// no video element the click is left alone and the link opens the file at its #t= time.
const char* kScript = R"(
document.addEventListener('click', function (e) {
  var a = e.target.closest && e.target.closest('a.watch');
  var v = document.getElementById('video');
  if (!a || !v) return;
  e.preventDefault();
  v.currentTime = parseFloat(a.getAttribute('data-t'));
  v.scrollIntoView({behavior: 'smooth', block: 'center'});
  v.play();
});
)";

// `script` adds the code behind the watch links; levelPage asks for it when there is a video. The
// title is escaped here, so callers pass plain text.
std::string head(const std::string& title, bool script) {
  return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         escaped(title) + "</title>\n<style>" + kStyle + "</style>\n" +
         (script ? std::string("<script>") + kScript + "</script>\n" : "") + "</head>\n<body>\n<main>\n";
}

const char* kFoot = "</main>\n</body>\n</html>\n";

// `up` leads from the page to the folder of the game's page.
std::string backLinks(const std::string& up, bool allRooms) {
  std::string out = "<p class=\"small\">";
  if (allRooms) out += "<a href=\"../index.html\">All rooms</a> ";
  // The link starts hidden and the script comes after it: the script runs as soon as it is read
  // and finds the links that already stand in the page.
  out += "<a class=\"back\" hidden href=\"" + up + "index.html\">Back to the game</a></p>\n<script>" +
         std::string(kBackScript) + "</script>\n";
  return out;
}

std::string percent(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", v);
  return buf;
}

// Rounds down, and has no hours: 125.9 gives 2:05 and 3700 gives 61:40.
std::string clock(double seconds) {
  int s = int(std::floor(seconds));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

std::string markHtml(const Mark& m) {
  using display::Stage;
  // Both corners are clamped and the size is taken from the clamped corners, so a mark at the rim
  // gets narrower and does not stick out of the picture. On a stage 800 wide, a box at x 2 with
  // width 40 would span -4 to 48; it becomes 0 to 48, which is left 0.00% and width 6.00%.
  double x0 = std::clamp(m.box.x - kMarkPad, 0.0, Stage::kWidth), y0 = std::clamp(m.box.y - kMarkPad, 0.0, Stage::kHeight);
  double x1 = std::clamp(m.box.x + m.box.w + kMarkPad, 0.0, Stage::kWidth);
  double y1 = std::clamp(m.box.y + m.box.h + kMarkPad, 0.0, Stage::kHeight);
  std::string out = "<span class=\"mark" + std::string(m.from ? " from" : "") + "\" style=\"left:" +
                    percent(100 * x0 / Stage::kWidth) + ";top:" + percent(100 * y0 / Stage::kHeight) +
                    ";width:" + percent(100 * (x1 - x0) / Stage::kWidth) + ";height:" + percent(100 * (y1 - y0) / Stage::kHeight) + "\">";
  // A single tap goes without a number. Counted marks, the ones on a lock's wheels, show ×1 too,
  // because there the number is part of the solution.
  if (m.taps > 1 || m.counted) out += "<b>\u00D7" + std::to_string(m.taps) + "</b>";
  return out + "</span>";
}

// The width and height attributes give the browser the picture's shape before the lazy loading
// fetches it, so the page does not jump while scrolling. The marks have to stay inside the figure,
// since their percentages refer to it.
std::string shotHtml(const Shot& s, const std::string& alt) {
  std::string out = "<figure class=\"shot\"><img src=\"" + escaped(s.file) + "\" alt=\"" + escaped(alt) +
                    "\" width=\"800\" height=\"480\" loading=\"lazy\">";
  for (auto& m : s.marks) out += markHtml(m);
  return out + "</figure>\n";
}

// Falls back to the number, as in "item 28", when the item is unknown or has an empty name.
std::string itemName(const Walkthrough& w, int id) {
  auto it = w.items.find(id);
  return it != w.items.end() && !it->second.name.empty() ? it->second.name : "item " + std::to_string(id);
}

// Gives "" for an item without a picture, so that no broken image shows. The alt text is empty
// because the callers write the item's name right beside it.
std::string itemPicture(const Walkthrough& w, int id, const char* cls) {
  auto it = w.items.find(id);
  if (it == w.items.end() || it->second.picture.empty()) return "";
  return "<img class=\"" + std::string(cls) + "\" src=\"" + escaped(it->second.picture) + "\" alt=\"\" loading=\"lazy\">";
}

std::string picture(const std::string& file, const std::string& alt) {
  return "<img src=\"" + escaped(file) + "\" alt=\"" + escaped(alt) + "\" loading=\"lazy\">";
}

// Steps count from 1, so step n is at index n - 1. A clue step of 0, meaning none, gives null like
// a number past the end. The pointer leads into w.steps and lives as long as that vector is left
// alone.
const Step* stepNumbered(const Walkthrough& w, int n) { return n >= 1 && n <= int(w.steps.size()) ? &w.steps[n - 1] : nullptr; }

// A lock's clue: where it is, what it looks like, and that the lock waits for it.
std::string clueHint(const Walkthrough& w, const Step& s, const LockHint& lock) {
  const Step* at = stepNumbered(w, lock.clueStep);
  std::ostringstream o;
  o << "<p>" << (s.uses.empty() ? "Nothing from your panel. " : "") << "What to set is the clue";
  // Compares addresses, so `s` must be the element of w.steps itself; with a copy the step would
  // be sent to its own number as if it were another one. A step without a title is named by its
  // place.
  if (at == &s) o << " this step shows first";
  else if (at) o << " of step " << at->number << " (" << escaped(at->title.empty() ? at->place : at->title) << ")";
  if (at && at->clue) o << ", " << escaped(at->clue->where);
  o << ". The lock opens only once you have seen its clue: set before that, it stays shut.</p>\n";
  // The clue's picture is shown again here, so the reader need not open the other step and see
  // more of it than wanted.
  if (at && at->clue && !at->clue->picture.empty())
    o << "<figure class=\"clue\">" << picture(at->clue->picture, "The clue of step " + std::to_string(at->number) + ", close up")
      << "<figcaption>The clue, as the room shows it</figcaption></figure>\n";
  return o.str();
}

std::string wheelsHtml(const Action& a) {
  std::ostringstream o;
  o << "<ol class=\"wheels\">";
  for (size_t i = 0; i < a.wheels.size(); ++i) {
    // The index counts from 0 in the order of a.wheels, which the recorder fills from left to
    // right or from top to bottom.
    std::string which = capitalised(ordinal(int(i))) + " wheel";
    o << "<li>" << picture(a.wheels[i], which + ", as it must stand") << escaped(which) << "</li>";
  }
  return o.str() + "</ol>\n";
}

// `video` may be null, and then the step has no link into it. The heading gives the place and
// leaves out the step's title, which may tell too much; the title comes with the first tier's
// text.
std::string stepHtml(const Walkthrough& w, const Step& s, const Video* video) {
  std::ostringstream o;
  o << "<section class=\"step\" id=\"step-" << s.number << "\">\n<h2><span class=\"n\">Step " << s.number
    << "</span> \u00B7 " << escaped(s.place) << "</h2>\n";

  o << "<details class=\"tier where\"><summary>1 \u00B7 Where to look</summary><div>\n<p>" << escaped(s.where) << "</p>\n"
    << shotHtml(s.whereShot, s.whereShot.alt) << "</div></details>\n";

  o << "<details class=\"tier use\"><summary>2 \u00B7 What to use</summary><div>\n";
  // A clue step of 0 means that the lock's clue was not found among the steps, and the step is
  // then treated like one without a lock.
  bool clued = s.lock && s.lock->clueStep;
  if (clued) o << clueHint(w, s, *s.lock);
  if (!s.uses.empty()) {
    o << "<ul class=\"items\">";
    for (int id : s.uses) o << "<li>" << itemPicture(w, id, "item") << escaped(itemName(w, id)) << "</li>";
    o << "</ul>\n";
  } else if (!clued) {
    // Reached when no item is used and no clue was pointed to. The order of the cases counts: a
    // looking step comes first, then a step whose solution is a row to set, then plain tapping. A
    // clued step is left out because clueHint has already said that nothing from the panel is
    // needed.
    o << "<p>" << (s.look ? "Nothing: only your eyes. What shows here is a clue you will need."
                   : s.rowOnly ? "Nothing from your panel: what to set is shown somewhere in the room."
                               : "Nothing from your panel: look and tap.")
      << "</p>\n";
  }
  o << "</div></details>\n";

  o << "<details class=\"tier solution\"><summary>3 \u00B7 The solution</summary><div>\n";
  if (s.look) o << "<p>Nothing to tap: read what the room shows here.</p>\n";
  o << "<ol class=\"actions\">\n";
  for (auto& a : s.actions) {
    o << "<li><p>" << escaped(a.text) << "</p>\n";
    if (!a.wheels.empty()) o << wheelsHtml(a);
    o << shotHtml(a.shot, a.shot.alt);
    // An action with a row but no wheels is a set of tiles; with wheels it is a lock. The
    // caption's alt text is chosen by that alone.
    if (!a.row.empty())
      o << "<figure class=\"row\">" << picture(a.row, a.wheels.empty() ? "The tiles as they end" : "The lock's wheels as they must stand")
        << "<figcaption>Set like this</figcaption></figure>\n";
    o << "</li>\n";
  }
  o << "</ol>\n";
  if (s.clue && !s.clue->picture.empty())
    o << "<figure class=\"clue\">" << picture(s.clue->picture, "The clue, close up")
      << "<figcaption>The clue, close up: a lock needs it</figcaption></figure>\n";
  // A looking step changes nothing, and its `after` is the same picture as in the first tier.
  if (!s.look) o << "<p>Afterwards:</p>\n" << shotHtml(s.after, s.after.alt);
  if (!s.gets.empty()) {
    std::vector<std::string> got;
    // Each name is escaped here, before joining: the joined text contains tags, which a later
    // escape would turn into visible characters.
    for (int id : s.gets) got.push_back("<span class=\"got\">" + itemPicture(w, id, "") + " " + escaped(itemName(w, id)) + "</span>");
    o << "<p>You get: " << joined(got) << ".</p>\n";
  }
  if (video) {
    char t[32];
    // The time is written twice with the same digits: in the link's #t= for a browser that opens
    // the file itself, and in data-t for the page's script.
    std::snprintf(t, sizeof t, "%.2f", s.videoAt);
    o << "<p><a class=\"watch\" href=\"" << escaped(video->file) << "#t=" << t << "\" data-t=\"" << t
      << "\">\u25B6 Watch this step in the video (" << clock(s.videoAt) << ")</a></p>\n";
  }
  o << "</div></details>\n</section>\n";
  return o.str();
}

}  // namespace

// Plain text, not HTML: whoever puts it into a page passes it through escaped first.
std::string stepHeading(const Step& s) { return "Step " + std::to_string(s.number) + " \u00B7 " + s.place; }

// Goes over the text once, so the ampersands it writes are not escaped again; calling it twice on
// one text would do that. Both kinds of quotes are covered, which makes the result fit for
// attribute values. The other bytes of UTF-8 letters never equal one of these five characters and
// pass unchanged.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string levelPage(const Walkthrough& w, const Video* video) {
  std::ostringstream o;
  o << head(w.room + ": walkthrough", video != nullptr);
  o << "<h1>" << escaped(w.room) << "</h1>\n<p class=\"intro\">The way out in " << w.steps.size()
    << " steps, in the order of play. Find the step you are at and open one hint at a time: where to look, what "
       "to use, then the solution.</p>\n";
  if (video) {
    // The first step's picture stands in until the video plays. A walkthrough without steps has no
    // first step to ask, so it gets no poster.
    std::string poster = w.steps.empty() ? "" : " poster=\"" + escaped(w.steps.front().whereShot.file) + "\"";
    o << "<section class=\"video\"><video id=\"video\" controls preload=\"metadata\" playsinline" << poster << " src=\""
      << escaped(video->file) << "\"></video>\n<p class=\"small\">The whole room in " << clock(video->seconds)
      << ". Every step below links to its place in it.</p></section>\n";
  }
  for (auto& s : w.steps) o << stepHtml(w, s, video);
  // The page lies two folders below the game's page, hence ../../; the index lies one folder below
  // it and uses ../ instead.
  o << backLinks("../../", true) << kFoot;
  return o.str();
}

// Has the same frame as a level's page but no script, as there is no video. An empty reason leaves
// its line out.
std::string missingPage(const std::string& room, const std::string& reason) {
  std::ostringstream o;
  o << head(room + ": walkthrough", false);
  o << "<h1>" << escaped(room) << "</h1>\n<p class=\"intro\">There is no walkthrough for this room yet. Every lock's "
       "clue is somewhere in the room: look closer at everything, and try each thing you carry where it might "
       "belong.</p>\n";
  if (!reason.empty()) o << "<p class=\"small\">" << escaped(reason) << "</p>\n";
  o << backLinks("../../", true) << kFoot;
  return o.str();
}

// Rooms that are not ready keep their link, with a remark behind it, so `page` must lead to a page
// for them too.
std::string roomsPage(const std::vector<Room>& rooms) {
  std::ostringstream o;
  o << head("Four Rooms: Escape: walkthroughs", false) << "<h1>Walkthroughs</h1>\n<ul class=\"rooms\">\n";
  for (auto& r : rooms)
    o << "<li><a href=\"" << escaped(r.page) << "\">" << escaped(r.name) << "</a>"
      << (r.ready ? "" : " <span class=\"small\">(not written yet)</span>") << "</li>\n";
  o << "</ul>\n" << backLinks("../", false) << kFoot;
  return o.str();
}

}  // namespace walkthrough
