/*
 * Builds one ControlRow from each short design it is given. A builder starts with an empty Record,
 * appends keys and values in a fixed order, and hands it to row together with the control's kind,
 * its event bindings and, for some kinds, a picture function. Entries that do not vary within a
 * kind are written here as constants, and the design fills in the rest. The order of the chained
 * calls is the order of the entries, so moving a call changes the record.
 */
#include "app/mainwindow_records.h"

#include <utility>

#include "base/color.h"

namespace vextal::app::records {

namespace {

constexpr base::Color kBlack{0x000000};
constexpr base::Color kWhite{0xFFFFFF};

// Appends entries in the order written.
class Record {
 public:
  // The overloads choose the stored type from the argument. A bare 0 would be ambiguous between
  // them and fail to compile, which is why the builders write int64_t{0}; likewise 0.0 gives a
  // double entry.
  Record& operator()(const char* key, bool v) { return put(key, v); }
  Record& operator()(const char* key, int64_t v) { return put(key, v); }
  Record& operator()(const char* key, double v) { return put(key, v); }
  // Without this overload a string literal would pick the bool one, since pointer to bool is a
  // standard conversion and is preferred to building a std::string.
  Record& operator()(const char* key, const char* v) { return put(key, std::string(v)); }
  Record& operator()(const char* key, const std::string& v) { return put(key, v); }
  Record& operator()(const char* key, base::Color v) { return put(key, v); }
  Record& place(const Box& b) {
    return (*this)("Left", b.left)("Top", b.top)("Width", b.width)("Height", b.height);
  }
  Record& locks(const Locks& l) {
    // The entries run left, top, right, bottom, the same order as the fields of Locks.
    return (*this)("LockLeft", l.left)("LockTop", l.top)("LockRight", l.right)("LockBottom",
                                                                               l.bottom);
  }
  // Name through TabStop, the head of most kinds' records.
  Record& head(const char* name, int64_t index, const Box& b, const Locks& l, int64_t tab) {
    (*this)("Name", name)("Index", index).place(b).locks(l);
    // The tab panel is 0 and TabStop is true for every kind that starts with head; only the tab
    // index comes from the design.
    return (*this)("TabPanelIndex", int64_t{0})("TabIndex", tab)("TabStop", true);
  }
  // Only name and size come from the design; a bold, italic or underlined control cannot be
  // expressed through Font.
  Record& font(const Font& f) {
    return (*this)("TextFont", f.name)("TextSize", f.size)("TextUnit", int64_t{0})("Bold", false)(
        "Italic", false)("Underline", false);
  }
  // Kinds that order these entries differently, or put others between them, write them out
  // themselves, as canvas and text_field do.
  Record& common_tail(bool visible = true) {
    return (*this)("Enabled", true)("Visible", visible)("HelpTag", "")("AutoDeactivate", true);
  }
  // Moves the entries out, so a Record is spent after this call.
  ui::LayoutRecord take() { return std::move(m_r); }

 private:
  // Every operator() overload ends here, and returning the Record itself is what lets the calls be
  // chained.
  Record& put(const char* key, ui::LayoutValue v) {
    m_r.set(key, std::move(v));
    return *this;
  }
  ui::LayoutRecord m_r;
};

constexpr int64_t kNo = ui::kNoIndex;

// Takes r by non-const reference because take() empties it; a builder must have appended
// everything before calling this. The picture is handed on as a function and not called here, so
// building a row does not itself fetch one.
ControlRow row(const char* name, ui::ControlKind kind, Record& r, std::vector<Binding> events,
               int64_t index = kNo, const ui::Picture& (*picture)() = nullptr) {
  return ControlRow{name, kind, index, r.take(), picture, std::move(events)};
}

}  // namespace

// A label's record opens with TabStop, ahead of the name, so head() cannot be used and the common
// entries are spelled out in the label's own order.
ControlRow label(const char* name, const LabelDesign& s) {
  Record r;
  r("TabStop", true)("Name", name)("Index", kNo).place(s.box).locks(s.locks);
  r("TabPanelIndex", int64_t{0})("TabIndex", s.tab)("Text", s.text)("TextAlign", s.align);
  r("TextColor", kBlack)("Multiline", false)("Enabled", true)("Visible", true);
  r("Selectable", false)("Transparent", false)("HelpTag", "")("AutoDeactivate", true);
  r.font(s.font)("DataSource", "")("DataField", "")("InitialParent", "");
  return row(name, ui::ControlKind::Label, r, {});
}

// FieldDesign carries no font, so the default Font is written: System, size 12.
ControlRow text_field(const char* name, const FieldDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, s.locks, s.tab)("Border", true)("Password", false);
  r("UseFocusRing", true)("TextColor", kBlack)("BackColor", kWhite)("Enabled", true);
  r("Format", "")("Visible", true)("HelpTag", "")("AutoDeactivate", true).font(Font{});
  r("CueText", "")("Text", s.text)("Mask", "")("ReadOnly", false)("LimitText", int64_t{0});
  r("AcceptTabs", false)("Alignment", int64_t{0})("AutomaticallyCheckSpelling", false);
  r("DataSource", "")("DataField", "")("InitialParent", "");
  return row(name, ui::ControlKind::TextField, r, std::move(events));
}

// Unlike text_field, this takes its font and spelling check from the design, while Text is always
// written empty because the design has no text of its own.
ControlRow text_area(const char* name, const AreaDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, s.locks, s.tab)("Border", true)("Multiline", true);
  r("ScrollbarHorizontal", false)("ScrollbarVertical", true)("Styled", true);
  r("UseFocusRing", true)("TextColor", kBlack)("BackColor", kWhite)("Enabled", true);
  r("Format", "")("Visible", true)("HelpTag", "")("AutoDeactivate", true);
  r("HideSelection", true)("LineHeight", 0.0)("LineSpacing", 1.0).font(s.font);
  r("Text", "")("Mask", "")("ReadOnly", false)("LimitText", int64_t{0})("AcceptTabs", false);
  r("Alignment", int64_t{0})("AutomaticallyCheckSpelling", s.check_spelling);
  r("DataSource", "")("DataField", "")("InitialParent", "");
  return row(name, ui::ControlKind::TextArea, r, std::move(events));
}

// The design has no locks, and Locks{} writes all four lock entries as false.
ControlRow push_button(const char* name, const ButtonDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, Locks{}, s.tab)("Caption", s.caption)("Default", false);
  r("Cancel", false).common_tail()("ButtonStyle", int64_t{0}).font(Font{})("InitialParent", "");
  return row(name, ui::ControlKind::PushButton, r, std::move(events));
}

ControlRow canvas(const char* name, const CanvasDesign& s, const ui::Picture& (*backdrop)(),
                  std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, s.locks, s.tab)("Visible", s.visible)("HelpTag", "");
  r("AutoDeactivate", true)("Enabled", true)("UseFocusRing", true);
  r("AcceptFocus", s.accept_focus)("AcceptTabs", false)("DoubleBuffer", false);
  r("EraseBackground", true)("Transparent", true)("InitialParent", "");
  // kNo is spelled out only because the backdrop is the parameter after it.
  return row(name, ui::ControlKind::Canvas, r, std::move(events), kNo, backdrop);
}

// The one builder that takes an index. It goes both into the record's Index entry and into the
// row, and the two must agree for the members of a group to be told apart.
ControlRow image_well(const char* name, int64_t index, const WellDesign& s,
                      const ui::Picture& (*image)(), std::vector<Binding> events) {
  Record r;
  r.head(name, index, s.box, Locks{}, s.tab)("InitialParent", "")("Visible", true);
  r("HelpTag", "")("AutoDeactivate", true)("Enabled", true);
  return row(name, ui::ControlKind::ImageWell, r, std::move(events), index, image);
}

// Both visibility and AutoDeactivate come from the design, so common_tail, which fixes the latter
// at true, does not fit.
ControlRow group_box(const char* name, const GroupBoxDesign& s) {
  Record r;
  r.head(name, kNo, s.box, Locks{}, s.tab)("Caption", s.caption)("Enabled", true);
  r("Visible", s.visible)("HelpTag", "")("AutoDeactivate", s.auto_deactivate).font(Font{});
  r("InitialParent", "");
  return row(name, ui::ControlKind::GroupBox, r, {});
}

// A timer's record holds nothing but Mode and Period; its name travels in the row alone, and it
// has no place, locks or tab index.
ControlRow timer(const char* name, const TimerDesign& s, std::vector<Binding> events) {
  Record r;
  r("Mode", s.mode)("Period", s.period);
  return row(name, ui::ControlKind::Timer, r, std::move(events));
}

ControlRow popup(const char* name, const PopupDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, s.locks, s.tab)("InitialValue", s.rows)("ListIndex", int64_t{-1});
  r.common_tail().font(Font{})("DataSource", "")("DataField", "")("InitialParent", "");
  return row(name, ui::ControlKind::PopupMenu, r, std::move(events));
}

// Value is written as false for each button, so a record cannot preselect one of a group.
ControlRow radio(const char* name, const RadioDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, Locks{}, s.tab)("Caption", s.caption)("Value", false);
  r.common_tail().font(Font{})("InitialParent", "");
  return row(name, ui::ControlKind::RadioButton, r, std::move(events));
}

ControlRow slider(const char* name, const SliderDesign& s, std::vector<Binding> events) {
  Record r;
  r.head(name, kNo, s.box, s.locks, s.tab)("Minimum", s.minimum)("Maximum", s.maximum);
  r("Value", s.value)("LineStep", s.line_step)("PageStep", s.page_step)("LiveScroll", true);
  r("TickStyle", int64_t{0}).common_tail()("InitialParent", "");
  return row(name, ui::ControlKind::Slider, r, std::move(events));
}

// Takes no bindings, so its row carries an empty event list.
ControlRow progress_bar(const char* name, const ProgressDesign& s) {
  Record r;
  r.head(name, kNo, s.box, Locks{}, s.tab)("Value", s.value)("Maximum", s.maximum);
  r.common_tail()("InitialParent", "");
  return row(name, ui::ControlKind::ProgressBar, r, {});
}

}  // namespace vextal::app::records
