// The steps of the scene rows: one table row per step (see step_table.h).
#include <algorithm>
#include <sstream>

#include <spdlog/spdlog.h>

#include "display/stage.h"
#include "engine/room.h"
#include "engine/room_script.h"
#include "engine/scene_check.h"

namespace game {

using display::Clip;
using display::ClipPtr;
using display::MouseEvent;
using O = Operand;

namespace {

// engine/socket.cpp has its own constant of this name and value and registers it again after the
// first item; the two must stay equal.
constexpr int kSocketWaits = 100;  // the id a waiting socket registers: no item has it

// The test for empty is needed because all_of is true for an empty range, and stoi throws on empty
// text.
bool isFrameNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns a reference, so the steps can use a child without testing for null; a wrong path ends in
// an exception and not in a null access.
Clip& at(const ClipPtr& self, const std::string& path) {
  if (Clip* c = self->find(path)) return *c;
  return self->get(path);  // throws, naming the clip
}

// Names the holder of the input lock. Delayed steps build this text once and use it for both the
// locking and the unlocking.
std::string who(const RowContext& c) { return c.refName + " " + c.label; }

// The taken test comes before the stop: a clip whose pickup is gone is not halted at this label,
// and the pickup gets no tap handler.
void offer(RoomScript& S, Clip& p, bool stopHere, const RowContext& c) {
  Room& R = S.roomRef();
  if (S.taken(p.name())) {
    p.hide();
    return;
  }
  if (stopHere) c.self->gotoAndStop(c.label);
  p.makeClickable("ObjectTakeClipFun", [&R](MouseEvent& e) { R.inventory.ObjectTakeClipFun(e); });
}

void target(RoomScript& S, const Step& s, const RowContext& c) {
  // There is one HIT for the room, so arming a target replaces the one that waited before.
  S.roomRef().drag.HIT = {at(c.self, s.child).self(), c.self, s.item};
}

// Registers the target 300 ms later, unless the clip that asked has been closed meanwhile.
void targetLater(RoomScript& S, const Step& s, const RowContext& c, bool locks) {
  Room& R = S.roomRef();
  if (locks) R.lock.DisabledFunc(who(c));
  // The callback runs after this call has returned, so it holds copies and does not refer to s or
  // c.
  std::string child = s.child, by = who(c);
  int item = s.item;
  S.later(c, [&R, child, item, locks, by](const ClipPtr& clip) {
    // Unlocks before the test below; a clip closed during the wait would otherwise leave the input
    // locked.
    if (locks) R.lock.EnabledFunc(by);
    if (!clip || !clip->find(child)) return;
    HitTarget t{clip->find(child)->self(), clip, item};
    // A page opened meanwhile waits for its own item; the room's target waits with the one the
    // page put aside, and comes back when the page closes.
    bool outsidePage = !clip->parent() || clip->parent()->name() != "InWind";
    if (R.window.open() && outsidePage) R.window.TEMP = t;
    else R.drag.HIT = t;
  });
}

// Arms a single tap. The key joins clip and child, for example "x_Clickfun_y", so two children of
// one clip have separate handlers, and the handler can remove itself by the same key.
void reveal(RoomScript& S, const Step& s, const RowContext& c, bool plays) {
  Clip& target = at(c.self, s.child);
  std::string key = c.refName + "_Clickfun_" + s.child, refName = c.refName, to = s.label;
  int flag = s.flag;
  target.makeClickable(key, [&S, key, refName, to, flag, plays](MouseEvent& e) {
    S.roomRef().stage.cue("hotspot");
    // The flag is written before the clip moves, so the steps at the new label already see it set.
    // Flag 0 means none.
    if (flag) S.roomRef().record(S.num).HitProcessArr.set(flag, 1);
    e.currentTarget->makeUnclickable(key);
    // The clip is looked up again by name at the tap; if it is gone, the flag stays set and
    // nothing moves.
    if (ClipPtr owner = S.ref(refName)) plays ? owner->gotoAndPlay(to) : owner->gotoAndStop(to);
  });
}

// Marks the spot as not complete and then offers the spots of the present view again. For spot 7
// the thumbnail is the child m7_2 of m7, and it is passed over if the art lacks either.
void reopen(RoomScript& S, const Step& s, bool thumbToo) {
  Room& R = S.roomRef();
  R.ClassRef->CompleteArr.set(s.spot, 0);
  if (thumbToo)
    if (Clip* spot = R.views.ZoomMC->child("m" + std::to_string(s.spot)))
      if (Clip* thumb = spot->child("m" + std::to_string(s.spot) + "_2")) thumb->gotoAndStop("a2");
  // viewNamed gives null while the level clip stands on a label that is no view, and then only the
  // mark is changed.
  if (const View* v = S.table.viewNamed(S.LevelMC->currentLabel())) R.views.ZoomCallFun(v->first, v->last);
}

// ---- checks of what the art must hold beyond the operands

void needAll(SceneCheck& k, Clip& c, const std::string& where, const std::vector<std::string>& names) {
  for (auto& n : names) k.need(c, n, where);
}

// Follows the prop's rows into the child they will be armed on. A name the table does not know is
// passed over, for this check covers only what goes beyond the operand itself.
void checkHooks(SceneCheck& k, Clip& c, const Step& s, const std::string& where) {
  if (Clip* p = k.need(c, s.child, where); p && k.table().props.count(s.name)) k.checkRows(*p, k.table().props.at(s.name), where);
}

// A wheel must have a frame for each position it can show. wheelClicked goes back to frame 1 on
// reaching wrap, so a wrap of 10 needs nine frames, which is the wrap - 1 compared here.
void checkCycle(SceneCheck& k, Clip& c, const Step& s, const std::string& where) {
  auto it = k.table().locks.find(s.name);
  if (it == k.table().locks.end()) return;
  for (int i = 1; i <= it->second.wheels; ++i)
    if (Clip* w = k.need(c, std::string(1, it->second.form) + std::to_string(i), where); w && w->totalFrames() < it->second.wrap - 1)
      k.problem(where + ": wheel " + w->name() + " shows " + std::to_string(w->totalFrames()) + " frames, needs " +
                std::to_string(it->second.wrap - 1));
}

void checkSwap(SceneCheck& k, Clip& c, const Step& s, const std::string& where) {
  auto it = k.table().swaps.find(s.name);
  if (it == k.table().swaps.end()) return;
  for (int i = 1; i <= it->second.tiles; ++i) k.need(c, "m" + std::to_string(i), where);
}

void checkSpecial(SceneCheck& k, Clip& c, const Step& s, const std::string& where) {
  const auto& extra = k.table().extra;
  // Tested first because reading a missing key of a const json object with [] is not allowed.
  if (!extra.contains(s.name)) {
    k.problem(where + ": the level has no data for its puzzle '" + s.name + "' in extra");
    return;
  }
  // The level's own puzzle says which children it drives.
  for (auto& n : extra[s.name].value("children", nlohmann::json::array())) k.need(c, n.get<std::string>(), where);
}

// The order of a step's operands is the order in which its words are read and shown in messages.
// The functions are plain pointers, so the lambdas capture nothing and get what they need as
// arguments; a step that sets `waits` must fill the check's place first, if only with nullptr. The
// list is built at program start, so findStep must not be called while globals of another source
// file are being set up.
const std::vector<StepDef> kSteps = {
    {"stop", {{"label", O::Label}}, "go to label (or frame number) *label* of this clip and stop",
     [](RoomScript&, const Step& s, const RowContext& c) {
       // Text made only of digits is taken as a frame number, so a label such as "12" cannot be
       // reached by its name.
       isFrameNumber(s.label) ? c.self->gotoAndStop(std::stoi(s.label)) : c.self->gotoAndStop(s.label);
     }},
    {"play", {{"label", O::Label}}, "go to label (or frame number) *label* and play on",
     [](RoomScript&, const Step& s, const RowContext& c) {
       isFrameNumber(s.label) ? c.self->gotoAndPlay(std::stoi(s.label)) : c.self->gotoAndPlay(s.label);
     }},
    {"playnext", {}, "play on from the next frame",
     [](RoomScript&, const Step&, const RowContext& c) { c.self->gotoAndPlay(c.self->currentFrame() + 1); }},
    {"lock", {}, "input lock on (an animation starts)",
     [](RoomScript& S, const Step&, const RowContext& c) { S.roomRef().lock.DisabledFunc(who(c)); }},
    {"unlock", {}, "input lock off (the animation has ended)",
     [](RoomScript& S, const Step&, const RowContext& c) { S.roomRef().lock.EnabledFunc(who(c)); }},
    {"set", {{"flag", O::Flag}}, "step flag *flag* to 1",
     [](RoomScript& S, const Step& s, const RowContext&) {
       S.roomRef().record(S.num).HitProcessArr.set(s.flag, 1);
     }},
    {"clear", {{"flag", O::Flag}}, "step flag *flag* to 0",
     [](RoomScript& S, const Step& s, const RowContext&) {
       S.roomRef().record(S.num).HitProcessArr.set(s.flag, 0);
     }},
    {"target", {{"child", O::Child}, {"item", O::Item}}, "this clip waits for item *item* dropped over its *child*",
     target, nullptr, true},
    {"target-later", {{"child", O::Child}, {"item", O::Item}},
     "the same after 300 ms (a second stage), unless this clip has been closed by then",
     [](RoomScript& S, const Step& s, const RowContext& c) { targetLater(S, s, c, false); }, nullptr, true},
    {"lock-target-later", {{"child", O::Child}, {"item", O::Item}},
     "lock, and 300 ms later unlock and wait for item *item* over *child*",
     [](RoomScript& S, const Step& s, const RowContext& c) { targetLater(S, s, c, true); }, nullptr, true},
    {"pickup", {{"pickup", O::Pickup}}, "offer the pickup here: hidden if taken, else this clip stops at this row's label and the pickup can be tapped",
     [](RoomScript& S, const Step& s, const RowContext& c) { offer(S, at(c.self, s.child), true, c); }},
    {"pickup-free", {{"pickup", O::Pickup}}, "the same without stopping (pickups lying on a view or thumbnail)",
     [](RoomScript& S, const Step& s, const RowContext& c) { offer(S, at(c.self, s.child), false, c); }},
    {"reveal", {{"child", O::Child}, {"flag", O::FlagOrNone}, {"label", O::Label}},
     "tapping *child* sets *flag* (`-` for none) and stops this clip at *label*",
     [](RoomScript& S, const Step& s, const RowContext& c) { reveal(S, s, c, false); }},
    {"reveal-play", {{"child", O::Child}, {"flag", O::FlagOrNone}, {"label", O::Label}},
     "the same, playing on from *label*",
     [](RoomScript& S, const Step& s, const RowContext& c) { reveal(S, s, c, true); }},
    {"nested", {{"child", O::Child}}, "tapping *child* opens this close-up's stage `a2` as a nested stage, which Down closes first",
     [](RoomScript& S, const Step& s, const RowContext& c) {
       // The clip's name is copied because the tap comes after c is gone; the handler finds the
       // clip again through S.ref.
       std::string key = c.refName + "_Clickfun_" + s.child, refName = c.refName;
       at(c.self, s.child).makeClickable(key, [&S, key, refName](MouseEvent& e) {
         S.roomRef().stage.cue("hotspot");
         Views& V = S.roomRef().views;
         ClipPtr owner = S.ref(refName);
         // Registered before the clip goes to a2, so that whatever runs there finds the nested
         // stage in place.
         V.DOWNPARENT_CLIP = owner;
         V.DOWNPARENT_PRESSED = true;
         e.currentTarget->makeUnclickable(key);
         if (owner) owner->gotoAndStop("a2");
       });
     }},
    {"unnest", {}, "the nested stage is over: Down closes the zoom spot again",
     [](RoomScript& S, const Step&, const RowContext&) {
       // nested sets these two together, so they are cleared together.
       S.roomRef().views.DOWNPARENT_PRESSED = false;
       S.roomRef().views.DOWNPARENT_CLIP = nullptr;
     }},
    {"close", {}, "close the zoom spot", [](RoomScript& S, const Step&, const RowContext&) { S.roomRef().views.ZoomResetFun(); }},
    {"close-delayed", {}, "close the zoom spot after 300 ms, input locked meanwhile",
     [](RoomScript& S, const Step&, const RowContext& c) {
       Room& R = S.roomRef();
       std::string by = who(c);
       R.lock.DisabledFunc(by);
       S.later(c, [&R, by](const ClipPtr& clip) {
         R.lock.EnabledFunc(by);
         // The lock is released in either case, but the spot is closed only if the clip that asked
         // is still there; otherwise this could close a spot opened since.
         if (clip) R.views.ZoomResetFun();
       });
     }},
    {"close-once", {{"flag", O::Flag}}, "close the zoom spot only if *flag* is clear, setting it",
     [](RoomScript& S, const Step& s, const RowContext&) {
       // The flag is set before the closing, so a further arrival at this label finds it set and
       // does not close the spot again.
       auto& flags = S.roomRef().record(S.num).HitProcessArr;
       if (flags[s.flag] == 0) {
         flags.set(s.flag, 1);
         S.roomRef().views.ZoomResetFun();
       }
     }},
    {"return", {{"item", O::Item}, {"flag", O::Flag}, {"uses", O::Flags}},
     "a many-use item comes back to the front of the inventory unless all its *uses* flags are set or its return *flag* is",
     [](RoomScript& S, const Step& s, const RowContext&) {
       Room& R = S.roomRef();
       auto& flags = R.record(S.num).HitProcessArr;
       // For "return 7 H20 H11 H12" with H11 set and H12 and H20 clear, a use is left: H20 is set
       // and item 7 goes to the front. H20 then keeps a second copy from being added, even while
       // H12 is still clear.
       bool usesLeft = std::any_of(s.flags.begin(), s.flags.end(), [&](int f) { return flags[f] == 0; });
       if (usesLeft && flags[s.flag] == 0) {
         flags.set(s.flag, 1);
         R.ClassRef->array.insert(R.ClassRef->array.begin(), s.item);
         R.inventory.funloop();
         R.inventory.pointTo(s.item);
       }
     }},
    {"reopen", {{"spot", O::Spot}}, "zoom spot *spot* opens to taps again",
     [](RoomScript& S, const Step& s, const RowContext&) { reopen(S, s, false); }},
    {"reopen-thumb", {{"spot", O::Spot}}, "the same, its thumbnail showing `a2` at once",
     [](RoomScript& S, const Step& s, const RowContext&) { reopen(S, s, true); }},
    {"hooks", {{"child", O::Child}, {"prop", O::Prop}}, "arm the rows of prop *prop* on the clip at *child* below this one",
     [](RoomScript& S, const Step& s, const RowContext& c) { S.armRows(at(c.self, s.child).self(), S.table.props.at(s.name), s.name); },
     checkHooks},
    {"cycle", {{"lock", O::Lock}}, "arm cycle lock *lock* (its wheels `d<i>` or `c<i>`) on this clip",
     [](RoomScript& S, const Step& s, const RowContext& c) { S.armCycleLock(S.table.locks.at(s.name), c); }, checkCycle},
    {"swap", {{"puzzle", O::Swap}}, "arm swap puzzle *puzzle* (its tiles `m<i>`) on this clip",
     [](RoomScript& S, const Step& s, const RowContext& c) { S.armSwap(S.table.swaps.at(s.name), c); }, checkSwap},
    {"special", {{"name", O::Name}}, "arm the level's own puzzle *name* (level one: `maze`), its data under `extra`",
     [](RoomScript& S, const Step& s, const RowContext& c) { S.special(s.name, c); }, checkSpecial},
    {"sockets", {}, "draw the two-item socket's marks `s1`, `s2`",
     [](RoomScript& S, const Step&, const RowContext& c) {
       const auto& filled = S.roomRef().ClassRef->MHitArr;
       // MHitArr is counted from 1 and its size is its last index. Frame 2 is the filled mark, the
       // same frame LevelPlayCheckFun shows when an item drops.
       for (int i = 1; i <= filled.size(); ++i) at(c.self, "s" + std::to_string(i)).gotoAndStop(filled[i] == 1 ? 2 : 1);
     },
     [](SceneCheck& k, Clip& c, const Step&, const std::string& w) {
       for (int i = 1; i <= static_cast<int>(k.table().record.MHitArr.size()); ++i) k.need(c, "s" + std::to_string(i), w);
     }},
    {"socket-target", {}, "wait, over `hitMc`, for either item of the two-item socket",
     [](RoomScript& S, const Step&, const RowContext& c) {
       // The id matches no item, so a drop cannot fit by number alone. EachLevelCheckFun replaces
       // it with the dragged item's id when that item is one of the socket's two.
       S.roomRef().drag.HIT = {at(c.self, "hitMc").self(), c.self, kSocketWaits};
       S.setSocketRef(c.refName);
     },
     [](SceneCheck& k, Clip& c, const Step&, const std::string& w) { k.need(c, "hitMc", w); }, true},
    {"stack-sockets", {{"item", O::Item}}, "draw stackable item *item*'s sockets `same1`…`same4` from their flags",
     [](RoomScript& S, const Step&, const RowContext& c) {
       // Entry h holds the flag of socket h: with {0, 21, 22}, same1 shows a2 once H21 is set and
       // same2 once H22 is. The item in the row is not read here.
       const auto& flags = S.table.SAMEOBJHITVALArr;
       const auto& done = S.roomRef().record(S.num).HitProcessArr;
       for (int h = 1; h < static_cast<int>(flags.size()); ++h)
         at(c.self, "same" + std::to_string(h)).gotoAndStop(done[flags[h]] == 1 ? "a2" : "a1");
     },
     [](SceneCheck& k, Clip& c, const Step&, const std::string& w) {
       for (int h = 1; h < static_cast<int>(k.table().SAMEOBJHITVALArr.size()); ++h) k.need(c, "same" + std::to_string(h), w);
     }},
    {"stack-target", {{"item", O::Item}}, "wait, over `hitMc`, for the pieces of stackable item *item*",
     [](RoomScript& S, const Step& s, const RowContext& c) {
       S.roomRef().drag.HIT = {at(c.self, "hitMc").self(), c.self, s.item};
     },
     [](SceneCheck& k, Clip& c, const Step&, const std::string& w) { k.need(c, "hitMc", w); }, true},
    {"hide-arrows", {}, "hide the view arrows",
     [](RoomScript& S, const Step&, const RowContext&) {
       S.LevelMC->get("RightBtn").hide();
       S.LevelMC->get("LeftBtn").hide();
     }},
    {"sound", {{"sound", O::Name}}, "play the sound *sound* of `art/sounds` (a room's own moment: water, a bird, a door)",
     [](RoomScript& S, const Step& s, const RowContext&) { S.roomRef().stage.playSound(s.name); }},
    {"hide", {{"child", O::Child}}, "hide *child*", [](RoomScript&, const Step& s, const RowContext& c) { at(c.self, s.child).hide(); }},
    {"show", {{"child", O::Child}}, "show *child*", [](RoomScript&, const Step& s, const RowContext& c) { at(c.self, s.child).show(); }},
    {"win", {}, "the escape: the finish page shows and the level ends",
     [](RoomScript& S, const Step&, const RowContext& c) {
       Room& R = S.roomRef();
       // Unlocks and stops the clip at this label before the finish page is shown, so the ending
       // animation neither plays on nor keeps the input locked.
       R.lock.EnabledFunc(who(c));
       c.self->gotoAndStop(c.label);
       R.host.screen().get("FinPage").gotoAndStop("a1");
       R.host.FinLevelFun();
     }},
    {"if", {{"condition", O::Condition}, {"step", O::Step}}, "*step*, only when *condition* holds",
     [](RoomScript& S, const Step& s, const RowContext& c) { S.run(S.holds(s.cond) ? s.then : s.otherwise, c); }},
    {"view", {{"view", O::Name}},
     "the room jumps to view *view* (`a<n>`); the position record keeps its view until the next arrow or opened spot",
     [](RoomScript& S, const Step& s, const RowContext&) { S.LevelMC->gotoAndStop(s.name); },
     [](SceneCheck& k, Clip&, const Step& s, const std::string& w) {
       // Anything but an a followed by digits becomes 0 and fails the range test below; the digit
       // test also keeps stoi from seeing other text.
       int n = s.name.size() > 1 && s.name[0] == 'a' && isFrameNumber(s.name.substr(1)) ? std::stoi(s.name.substr(1)) : 0;
       if (n < 1 || n > k.table().views) k.problem(w + ": '" + s.name + "' is not one of the level's views");
     }},
};

}  // namespace

const std::vector<StepDef>& stepTable() { return kSteps; }

// Gives null for an unknown name. Parsed steps keep the pointer in def, which works because the
// table is const and its entries never move.
const StepDef* findStep(const std::string& name) {
  for (auto& d : kSteps)
    if (name == d.name) return &d;
  return nullptr;
}

// Writes the operands behind the name, with an ellipsis on those that run to the end of the step:
// "return item flag uses…".
std::string stepTableMarkdown() {
  std::ostringstream out;
  out << "| Step | What it does |\n|---|---|\n";
  for (auto& d : kSteps) {
    out << "| `" << d.name;
    for (auto& o : d.operands) out << " " << o.name << (o.kind == O::Flags || o.kind == O::Step ? "…" : "");
    out << "` | " << d.doc << " |\n";
  }
  return out.str();
}

// ---------------------------------------------------------------- cycle locks

void RoomScript::armCycleLock(const CycleLock& lock, const RowContext& c) {
  // Arms the wheels of a lock on the clip. The handlers refer to the CycleLock itself, so the
  // table that holds it must stay in place as long as the wheels can be tapped.
  std::string refName = c.refName;
  // wheelClicked builds the same key to take the handlers off; the two must change together.
  std::string key = refName + (lock.form == 'd' ? "_Numberfun" : "_changefun");
  for (int i = 1; i <= lock.wheels; ++i) {
    Clip& wheel = at(c.self, std::string(1, lock.form) + std::to_string(i));
    if (lock.form == 'c') {
      // Wheels of form c start again from frame 1 at each arming, while those of form d keep the
      // frame they stand on.
      wheel.setVar("index", i);
      wheel.gotoAndStop(1);
    }
    wheel.makeClickable(key, [this, &lock, refName](MouseEvent& e) { wheelClicked(lock, refName, *e.currentTarget); });
  }
}

// Turns the tapped wheel by one, then compares the whole set with the answer. When it fits and the
// clue is known, the wheels are disarmed, the input is locked, the item is spent if the lock uses
// one, and after a short delay the clip plays from its solved label.
void RoomScript::wheelClicked(const CycleLock& lock, const std::string& refName, Clip& wheel) {
  Room& M = room;
  state::ProgressRecord& R = room.record(num);
  M.stage.cue("wheel");
  int next = wheel.currentFrame() + 1;
  // With a wrap of 10, frame 8 goes to 9, and 9 goes to 1.
  wheel.gotoAndStop(next >= lock.wrap ? 1 : next);
  ClipPtr owner = ref(refName);
  if (!owner) return;
  int right = 0;
  // Counts the wheels that stand on their answer. A wheel missing from the clip is not counted, so
  // such a lock stays shut.
  for (int i = 1; i <= lock.wheels; ++i)
    if (Clip* w = owner->child(std::string(1, lock.form) + std::to_string(i)); w && w->currentFrame() == lock.answer[i])
      ++right;
  // Wheels already right open nothing until the clue is known and the next click.
  if (right != lock.wheels || (lock.clue && R.HitProcessArr[lock.clue] != 1)) return;
  std::string key = refName + (lock.form == 'd' ? "_Numberfun" : "_changefun");
  // Form d writes its flag and spends the item at once. Form c does not set done here; its item
  // goes further down, after commitUse.
  if (lock.form == 'd') {
    R.HitProcessArr.set(lock.done, 1);
    if (lock.consumes) M.inventory.PannalSpliceFun(lock.consumes);
  }
  // Disarmed before the delay, so that no further tap can turn a wheel or open the lock a second
  // time.
  for (int i = 1; i <= lock.wheels; ++i)
    if (Clip* w = owner->child(std::string(1, lock.form) + std::to_string(i))) w->makeUnclickable(key);
  if (lock.form == 'c') {
    M.views.DOWNPARENT_CLIP = nullptr;
    M.views.DOWNPARENT_PRESSED = false;
  }
  std::string by = "lock " + lock.id;
  // Input stays locked during the delay and into the animation. If the clip is still there, this
  // function does not unlock it: that is left to the rows it plays into, such as the "unlock" at
  // a4 of the lock template.
  M.lock.DisabledFunc(by);
  if (lock.form == 'c' && lock.consumes) {
    // The item leaves with the flags its opening leads to, as a dropped item does.
    commitUse(*owner);
    M.inventory.PannalSpliceFun(lock.consumes);
  }
  std::string solved = lock.solved;
  // The label is empty because a tap, not a row, starts this wait.
  later(RowContext{owner, "", refName}, [&M, solved, by](const ClipPtr& c) {
    if (c) {
      M.stage.cue("lock-open");
      c->gotoAndPlay(solved);
    } else {
      M.lock.EnabledFunc(by);
    }  // the stage was closed meanwhile: nothing will unlock it
  });
}

}  // namespace game
