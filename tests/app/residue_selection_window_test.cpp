// The residue selection window of the automatic extraction, on rhodopsin (1u19, two chains with
// a retinal each) and small texts: its 59 controls, the opening presets, the templates, Done and
// Clear, the text sizes, the option-box rules and the plane-atom fields, and the modal hand-off.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "app/globals_access.h"
#include "core/geometry_plane.h"
#include "core/globals.h"
#include "protein/plane_atoms.h"
#include "protein/residue_boxes.h"
#include "protein/residue_list_input_window.h"
#include "protein/select_by_hand.h"
#include "support/forwarding_platform.h"
#include "support/test_data.h"
#include "support/ui_scripts.h"
#include "ui/services.h"

namespace vextal::protein {
namespace {

using vextal::test::messages;
using Window = residue_list_input_window;

// The two backgrounds the tests tell fields apart by: in the plane tests yellow marks a field
// whose atom was accepted, and white one that is plain, reset or rejected.
const base::Color kWhite(0xFFFFFF);
const base::Color kYellow(0xFFFF00);

// Shift held as a test says.
class HeldShift : public test::ForwardingPlatform {
 public:
  // Read afresh on each question, so a test can flip it between two button presses.
  bool shift = false;
  bool shift_held() override { return shift; }
};

// The file is read once, on first use, and kept for the whole run. Callers compare against this
// text after the window has worked on the copy in Globals, so it must stay unmodified.
const std::string& rhodopsin() {
  static const std::string text = test::read_data("pdb/1u19_rhodopsin.pdb");
  return text;
}

class ResidueWindow : public ::testing::Test {
 protected:
  // Globals outlive a test, so what one test stores is still there for the next unless SetUp
  // resets it.
  core::Globals& g = app::globals();

  void SetUp() override {
    g.sbh_pdbfile = rhodopsin();
    // A new window opens with option boxes 10 and 15 as Globals hold them, so flags left by an
    // earlier test would change which boxes start checked.
    for (int64_t k = 0; k <= 40; ++k) g.Qauto_extract[k] = false;
    g.sbh_number = 0;
    vextal::test::clear_messages();
  }
  void TearDown() override {
    // find_implicit asks whether a window exists. Going straight to instance() would open a new
    // one just to close it.
    if (ui::detail::find_implicit(typeid(Window))) Window::instance().Close();
    // Drops scripted answers that were not used, so they cannot reply to a dialog of the next
    // test.
    ui::clear_dialog_scripts();
  }
  // A new window on the text (the one open before is closed first).
  Window& opened(const std::string& text) {
    // The order matters: instance() hands back the open window as it is, and the text is taken in
    // at opening. Without the close first, the new text would not reach the boxes or the preset.
    if (ui::detail::find_implicit(typeid(Window))) Window::instance().Close();
    g.sbh_pdbfile = text;
    return Window::instance();
  }
  // Both ends count and boxes are numbered from 1, so element 0 of the result is box number from.
  static std::vector<std::string> boxes(const Window& w, int64_t from, int64_t to) {
    std::vector<std::string> texts;
    for (int64_t i = from; i <= to; ++i) texts.push_back(w.residue_field(i).Text());
    return texts;
  }
  // Option boxes exist for 10 to 16 and 21 to 30 only. The test below skips 17 to 20 before asking
  // for a box that is not there.
  static std::set<int64_t> checked(const Window& w) {
    std::set<int64_t> on;
    for (int64_t k = 10; k <= 30; ++k)
      if ((k <= 16 || k >= 21) && w.option_box(k).Value()) on.insert(k);
    return on;
  }
  static std::vector<base::Color> plane_colours(const Window& w) {
    return {w.plane_atom(1).BackColor(), w.plane_atom(2).BackColor(), w.plane_atom(3).BackColor()};
  }
  static PlaneFields plane_texts_of(const Window& w) {
    return {w.plane_atom(1).Text(), w.plane_atom(2).Text(), w.plane_atom(3).Text()};
  }
  // Inverts the current value, so a second click on a box unchecks it. The rules between boxes are
  // expected to run on this change just as for a user.
  static void click(Window& w, int64_t k) { w.option_box(k).setValue(!w.option_box(k).Value()); }
  // Fields are numbered 1 to 3 and the array from 0, so field l takes element l - 1.
  static void type_plane(Window& w, const PlaneFields& f) {
    for (int64_t l = 1; l <= 3; ++l) w.plane_atom(l).setText(f[static_cast<size_t>(l - 1)]);
  }
};

TEST_F(ResidueWindow, FrameAndFiftyNineControlsInTabOrder) {
  Window& w = Window::instance();
  EXPECT_EQ(w.Title(), "Protein Residue Selection Window (Press Done to Exit)");
  EXPECT_EQ(w.Width(), 775);
  EXPECT_EQ(w.Height(), 691);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_EQ(&Window::instance(), &w) << "one window while it is open";

  // Creation order is tab order, 0 to 58.
  std::vector<std::pair<std::string, int64_t>> order = {{"StaticText1", ui::kNoIndex},
                                                        {"template_field", ui::kNoIndex}};
  // Boxes 21 to 25 are not created with these twenty but at the very end, so the Tab key goes from
  // box 20 to the template button and reaches box 21 only at position 54.
  for (int64_t k = 1; k <= 20; ++k) order.emplace_back("residue_field", k);
  for (const char* name : {"template_button", "Done_button", "clear_button", "EditField1"})
    order.emplace_back(name, ui::kNoIndex);
  // The larger-text button, index 1, comes before the smaller-text button, index 0.
  order.emplace_back("text_size", 1);
  order.emplace_back("text_size", 0);
  order.emplace_back("StaticText2", ui::kNoIndex);
  order.emplace_back("mark_matches", ui::kNoIndex);
  order.emplace_back("ProgressBar1", ui::kNoIndex);
  for (int64_t k : {10, 11, 15}) order.emplace_back("option_box", k);
  for (const char* name : {"open_shifted_protein", "flip_gradient", "odometer_canvas"})
    order.emplace_back(name, ui::kNoIndex);
  for (int64_t k : {12, 13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 29})
    order.emplace_back("option_box", k);
  for (int64_t l = 1; l <= 3; ++l) order.emplace_back("plane_atom", l);
  order.emplace_back("option_box", 30);
  order.emplace_back("option_box", 16);
  for (int64_t k = 21; k <= 25; ++k) order.emplace_back("residue_field", k);
  // Both counts are asserted, not just expected, because the loop below indexes the two lists in
  // parallel and would run past the shorter one.
  ASSERT_EQ(order.size(), 59u);
  ASSERT_EQ(w.controls().size(), 59u);
  for (size_t t = 0; t < order.size(); ++t) {
    const ui::Control& c = *w.controls()[t];
    EXPECT_EQ(c.Name(), order[t].first) << t;
    EXPECT_EQ(c.Index(), order[t].second) << t;
    EXPECT_EQ(c.TabIndex(), static_cast<int64_t>(t)) << c.Name() << " " << c.Index();
  }
  // Numbers just outside and between the two runs of option boxes. A lookup for them must give
  // null, not a neighbouring box.
  for (int64_t k : {0, 9, 17, 20, 31}) EXPECT_EQ(w.findControl("option_box", k), nullptr) << k;
  EXPECT_EQ(w.findControl("residue_field", 0), nullptr);
  EXPECT_EQ(w.findControl("plane_atom", 0), nullptr);

  // The irregular places, as laid out.
  const struct {
    // Left edges of the residue boxes step by 102, (420 - 12) / 4. The first four rows step by 34,
    // (403 - 301) / 3, but the fifth sits only 31 below the fourth, at 434. Boxes 24 and 25 differ
    // by one pixel in height on the form, as do 27 and 28.
    const ui::Control& c;
    int64_t left, top, width, height;
  } places[] = {
      {w.residue_field(1), 12, 301, 90, 22},    {w.residue_field(5), 420, 301, 90, 22},
      {w.residue_field(16), 12, 403, 90, 22},   {w.residue_field(21), 12, 434, 90, 22},
      {w.residue_field(25), 420, 434, 90, 22},  {w.option_box(10), 13, 529, 142, 20},
      {w.option_box(11), 153, 529, 146, 20},    {w.option_box(15), 493, 529, 176, 20},
      {w.option_box(24), 13, 597, 270, 20},     {w.option_box(25), 302, 596, 177, 20},
      {w.option_box(27), 13, 620, 270, 20},     {w.option_box(28), 302, 619, 177, 20},
      {w.option_box(30), 13, 643, 437, 20},     {w.odometer_canvas(), 522, 299, 232, 31},
      {w.ProgressBar1(), 523, 468, 231, 12},    {w.flip_gradient(), 523, 221, 231, 20},
      {w.plane_atom(1), 462, 643, 90, 22},      {w.plane_atom(3), 660, 643, 90, 22},
      {w.template_field(), 522, 335, 232, 121}, {w.EditField1(), 11, 14, 746, 188},
      {w.text_size(0), 15, 497, 89, 20},        {w.Done_button(), 665, 497, 90, 20},
  };
  for (const auto& p : places) {
    EXPECT_EQ(p.c.Left(), p.left) << p.c.Name() << " " << p.c.Index();
    EXPECT_EQ(p.c.Top(), p.top) << p.c.Name() << " " << p.c.Index();
    EXPECT_EQ(p.c.Width(), p.width) << p.c.Name() << " " << p.c.Index();
    EXPECT_EQ(p.c.Height(), p.height) << p.c.Name() << " " << p.c.Index();
  }
  // The two escaped bytes are the UTF-8 form of the ångström sign. The blank after them also ends
  // the hex escape, which would otherwise swallow a following hex digit.
  EXPECT_EQ(w.option_box(30).Caption(),
            "Reguire addons to be within 2 \xC3\x85 of plane defined by these 3 atoms:");
  // Qt takes a single ampersand in a caption as a shortcut mark, so the doubled one is what shows
  // as one.
  EXPECT_EQ(w.option_box(21).Caption(), "Include nearby Arg && Lys residues (<4 A)");
  EXPECT_EQ(w.text_size(1).Caption(), "Text Size +");
  EXPECT_TRUE(w.Done_button().Bold());
  EXPECT_FALSE(w.clear_button().Bold());
  EXPECT_TRUE(w.template_field().ReadOnly());
  EXPECT_EQ(w.EditField1().TextFont(), "Courier");
  // Zero is the default size, so the plane fields carry no size of their own, while the residue
  // boxes are set to 12 points.
  EXPECT_EQ(w.plane_atom(2).TextSize(), 0.0f);
  EXPECT_EQ(w.residue_field(25).TextSize(), 12.0f);
  EXPECT_EQ(w.ProgressBar1().Maximum(), 100);
  EXPECT_TRUE(w.open_shifted_protein().Visible());
}

TEST_F(ResidueWindow, OpensOnThePdbTextWithItsPreset) {
  Window& w = Window::instance();
  // Index 0 means no template has been chosen yet: the opening preset comes from the text, not
  // from the template cycle, so the first press of the template button moves to 1.
  EXPECT_EQ(w.index, 0);
  EXPECT_EQ(w.numshow, 0);
  EXPECT_FALSE(w.Qgradient);
  EXPECT_FALSE(w.flip_gradient().Visible());
  EXPECT_EQ(w.template_field().Text(), "Rhodopsin using 1GZM numbering with lyr option for Charmm");
  const std::vector<std::string> seven = {"glu113", "glu181", "ser186", "tyr192",
                                          "tyr268", "lys296", "ret0",   "lyr296"};
  std::vector<std::string> expected = seven;
  // The names above fill boxes 1 to 8. Resizing pads with empty strings, so boxes 9 to 25 are
  // checked to be blank too.
  expected.resize(25);
  EXPECT_EQ(boxes(w, 1, 25), expected);
  ASSERT_EQ(w.lines.size(), 7176u) << "the final line end leaves an empty last line";
  EXPECT_EQ(w.lines.back(), "");
  EXPECT_EQ(w.lines[0].substr(0, 6), "HEADER");
  EXPECT_EQ(w.EditField1().Text(), rhodopsin() + "\n\n\n");
  EXPECT_TRUE(checked(w).empty());

  // The last two cases sit on either side of the limit. With 998 x, the line end is character 999
  // and G is 1000, so Z and M fall outside and the marker is missed. With 996 x, the line end is
  // 997 and M is exactly 1000, so it counts, although in the raw text M would be character 1001.
  const struct {
    std::string text;
    const char* description;
    std::vector<std::string> lines;
  } cases[] = {
      {"", "Key residues using bR numbering", {""}},
      {"HEADER 1GZM\r\nATOM\rEND",
       "Rhodopsin using 1GZM numbering with lyr option for Charmm",
       {"HEADER 1GZM", "ATOM", "END"}},
      {"REMARK vorlise\n",
       "Rhodopsin using 1GZM numbering with lyr option for Charmm",
       {"REMARK vorlise", ""}},
      // A marker must lie wholly within the first 1000 characters of the converted text.
      {std::string(998, 'x') + "\r\nGZM",
       "Key residues using bR numbering",
       {std::string(998, 'x'), "GZM"}},
      // Counted in the converted text: the CR+LF is one character there.
      {std::string(996, 'x') + "\r\nGZM",
       "Rhodopsin using 1GZM numbering with lyr option for Charmm",
       {std::string(996, 'x'), "GZM"}},
  };
  for (const auto& c : cases) {
    // Each round closes the window before it, the one behind w included, so only v may be used
    // from here on.
    Window& v = opened(c.text);
    EXPECT_EQ(v.template_field().Text(), c.description) << c.text.substr(0, 20);
    // CR+LF, a lone CR and a lone LF each end one line, and a text ending in a line end yields an
    // empty last line. Empty text still gives one empty line, not an empty list.
    EXPECT_EQ(v.lines, c.lines) << c.text.substr(0, 20);
    EXPECT_EQ(g.sbh_pdbfile.find('\r'), std::string::npos) << "line ends made the platform's";
  }
  EXPECT_EQ(opened("").EditField1().Text(), "\n\n\n");
  // Without a marker the text gets the bR list, which has seven entries and so leaves box 8 blank.
  Window& crambin = opened(test::read_data("pdb/1crn_crambin.pdb"));
  EXPECT_EQ(boxes(crambin, 1, 8), (std::vector<std::string>{"arg82", "asp85", "lys216", "lyr216",
                                                            "asp212", "ret0", "gln93", ""}));
}

TEST_F(ResidueWindow, TemplatesCycleThroughNineAndLeaveTheRestAlone) {
  Window& w = Window::instance();
  // Three marks a template must not disturb: the text of a box above 20, a field colour and a
  // checked option.
  w.residue_field(22).setText("Glu113");
  w.residue_field(3).setBackColor(kYellow);
  w.option_box(24).setValue(true);
  std::vector<std::string> shown;
  // Ten presses go through templates 1 to 9 and wrap to 1 again, so template n is found in shown[n
  // - 1] and shown[9] must repeat shown[0].
  for (int press = 0; press < 10; ++press) {
    w.template_button().Push();
    shown.push_back(w.template_field().Text());
    // Template 2 leaves no blank among boxes 1 to 20. Shorter templates after it must therefore
    // empty the boxes they do not use, which the check at template 8 proves on boxes 5, 6 and 20.
    if (w.index == 2) {
      EXPECT_EQ(w.residue_field(20).Text(), "unk216") << "template 2 fills all 20";
    }
    if (w.index == 8) {
      EXPECT_EQ(boxes(w, 4, 6), (std::vector<std::string>{"tyr268", "", ""}));
      EXPECT_EQ(w.residue_field(20).Text(), "");
    }
    if (w.index == 9) {
      EXPECT_EQ(w.residue_field(1).Text(), "CL21327");
    }
  }
  EXPECT_EQ(w.index, 1);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0], "Key residues using bR numbering") << "the first press loads template 1";
  EXPECT_EQ(shown[2],
            "Key residues using Correct SR2 numbering.  Options for chromophore are included.");
  EXPECT_EQ(shown[8], "Chlorophylls and nearby charged residues in HSPCP (2C9E)");
  EXPECT_EQ(shown[9], shown[0]);
  EXPECT_EQ(w.residue_field(22).Text(), "Glu113");
  EXPECT_EQ(w.residue_field(3).BackColor(), kYellow);
  EXPECT_EQ(checked(w), (std::set<int64_t>{24}));

  w.clear_button().Push();
  EXPECT_EQ(boxes(w, 1, 20), std::vector<std::string>(20));
  // Clearing resets the colours along with the texts, whereas loading a template left this box
  // yellow.
  EXPECT_EQ(w.residue_field(3).BackColor(), kWhite);
  EXPECT_EQ(w.residue_field(22).Text(), "Glu113") << "Clear All empties boxes 1 to 20 only";
}

TEST_F(ResidueWindow, DoneReadsTheBoxesAndOptions) {
  Window& w = Window::instance();
  // Blanks around a text are dropped, the first three characters become the lower-case name and
  // the rest the number, cut toward zero: CL21327 gives cl2 and 1327, Asp-3.7 gives -3. Aspx has
  // no number and gives 0, but a bare Asp is skipped like a blank box. Duplicates are kept.
  const std::vector<std::string> texts = {"Asp28",   "  ASP28 ", "Unk28",   "Ret0",
                                          "CL21327", "Aspx",     "Asp28.9", "Asp-3.7",
                                          "Asp",     "",         "   ",     "Lys216"};
  for (int64_t i = 1; i <= 20; ++i)
    w.residue_field(i).setText(i <= 12 ? texts[static_cast<size_t>(i - 1)] : "");
  for (int64_t k : {10, 15, 28}) w.option_box(k).setValue(true);
  g.Qauto_extract[17] = true;  // no box: Done leaves it
  w.Done_button().Push();
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(w.closed());
  const std::vector<std::pair<std::string, int64_t>> want = {
      {"asp", 28}, {"asp", 28}, {"unk", 28}, {"ret", 0},  {"cl2", 1327},
      {"asp", 0},  {"asp", 28}, {"asp", -3}, {"lys", 216}};
  // Twelve boxes give nine entries, since boxes 9, 10 and 11 are skipped. Entries are packed
  // without gaps, so Lys216 from box 12 becomes entry 9.
  ASSERT_EQ(g.sbh_number, 9);
  for (int64_t i = 1; i <= 9; ++i) {
    EXPECT_EQ(g.sbh_resname[i], want[static_cast<size_t>(i - 1)].first) << i;
    EXPECT_EQ(g.sbh_resnum[i], want[static_cast<size_t>(i - 1)].second) << i;
  }
  // Done writes false for unchecked boxes as well as true for checked ones; 17 keeps its value
  // because no box stands for it.
  for (int64_t k = 10; k <= 30; ++k)
    EXPECT_EQ(g.Qauto_extract[k], k == 10 || k == 15 || k == 28 || k == 17) << k;

  // A second Done with fewer entries leaves the later elements; the count says what holds.
  // The new window opens with boxes 10 and 15 as the last Done left them, 28 unchecked.
  Window& second = Window::instance();
  EXPECT_EQ(checked(second), (std::set<int64_t>{10, 15}));
  // The new window has loaded its preset again, so it must be emptied for only the two texts below
  // to count. They go in boxes 1 and 3 and are stored as entries 1 and 2.
  second.clear_button().Push();
  second.residue_field(1).setText("Lys216");
  second.residue_field(3).setText("Asp85");
  second.Done_button().Push();
  EXPECT_EQ(g.sbh_number, 2);
  EXPECT_EQ(g.sbh_resname[1], "lys");
  EXPECT_EQ(g.sbh_resname[2], "asp");
  EXPECT_EQ(g.sbh_resnum[2], 85);
  EXPECT_EQ(g.sbh_resname[3], "unk");
  EXPECT_EQ(g.sbh_resnum[9], 216);
  EXPECT_FALSE(g.Qauto_extract[28]);
}

TEST_F(ResidueWindow, OnlyDoneLeavesTheWindow) {
  Window& w = Window::instance();
  // A count that no Done on this window could leave: the untouched preset would store 8.
  g.sbh_number = 5;
  // In a Qt dialog Return and Enter normally press a button and Escape closes the dialog. The keys
  // go to the frame, a text field and both buttons, so neither focus nor a default button may turn
  // them into Done or Clear.
  for (QWidget* target : {w.frame(), w.residue_field(1).widget(), w.Done_button().widget(),
                          w.clear_button().widget()}) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      // sendEvent delivers at once and does not take ownership, so events on the stack will do.
      // Release is sent too because a button may act on either half of a key stroke.
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &release);
    }
  }
  EXPECT_FALSE(w.closed());
  EXPECT_EQ(g.sbh_number, 5);
  // Still the preset text, so a key sent to the Clear button did not empty the boxes.
  EXPECT_EQ(w.residue_field(1).Text(), "glu113");
  EXPECT_TRUE(messages().empty());
}

TEST_F(ResidueWindow, DoneRefusesAndWritesNothing) {
  Window& w = Window::instance();
  g.sbh_number = 5;
  const struct {
    int64_t box;
    const char* text;
    std::string message;
  } cases[] = {
      {23, "Glu113", std::string(kBoxesBeyondTwenty)},
      {3, "Asp1e30", "Residue box 3: the residue number is out of range."},
  };
  for (const auto& c : cases) {
    vextal::test::clear_messages();
    const std::string before = w.residue_field(c.box).Text();
    w.residue_field(c.box).setText(c.text);
    // Gives the refused Done an option to write, so the flag still being false shows that the
    // checks come before any storing.
    w.option_box(10).setValue(true);
    w.Done_button().Push();
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(w.closed());
    EXPECT_EQ(g.sbh_number, 5) << "nothing written";
    EXPECT_FALSE(g.Qauto_extract[10]);
    // Box 23 goes back to blank and box 3 to its preset text. Otherwise the first refusal would
    // mask the second, and the accepted Done at the end could not store all 8 entries.
    w.residue_field(c.box).setText(before);
  }
  // Gradients due until a pass in gradient mode ran; a count left from before does not do.
  vextal::test::clear_messages();
  w.Qgradient = true;
  w.numshow = 3;
  w.Done_button().Push();
  EXPECT_EQ(messages(), std::vector<std::string>{kGradientsDue});
  // This flag alone lets Done through; numshow is unchanged from the refused press.
  w.gradients_collected = true;
  w.Done_button().Push();
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(g.sbh_number, 8);
}

TEST_F(ResidueWindow, TextSizesStepByOnePointAndNeverBelowOne) {
  // It is never handed to the window, so simply being alive is what puts it in force. It must stay
  // in scope for all the presses below.
  HeldShift keys;
  Window& w = Window::instance();
  w.text_size(1).Push();
  EXPECT_EQ(w.EditField1().TextSize(), 13.0f);
  EXPECT_EQ(w.template_field().TextSize(), 13.0f);
  EXPECT_EQ(w.residue_field(1).TextSize(), 12.0f);
  // Shift turns the same buttons from the text pane and template field to residue boxes 1 to 20.
  // Boxes 21 to 25 are not resized with them.
  keys.shift = true;
  w.text_size(0).Push();
  EXPECT_EQ(w.residue_field(1).TextSize(), 11.0f);
  EXPECT_EQ(w.residue_field(20).TextSize(), 11.0f);
  EXPECT_EQ(w.residue_field(21).TextSize(), 12.0f);
  EXPECT_EQ(w.EditField1().TextSize(), 13.0f);
  keys.shift = false;
  // From 13 points, twelve presses reach 1 and the last two must change nothing.
  for (int press = 0; press < 14; ++press) w.text_size(0).Push();
  EXPECT_EQ(w.EditField1().TextSize(), 1.0f) << "a floor of one point, not the default of 0";
  EXPECT_EQ(w.template_field().TextSize(), 1.0f);
  // One press up gives 2, so presses made at the floor are not saved up.
  w.text_size(1).Push();
  EXPECT_EQ(w.EditField1().TextSize(), 2.0f);
  EXPECT_EQ(w.residue_field(5).Text(), "tyr268") << "contents never change";
}

TEST_F(ResidueWindow, OptionBoxRules) {
  Window& w = Window::instance();
  // Within an excluding pair the last box clicked wins: 11, 10, 11 ends with 11 alone. In the last
  // row 21 and 24 can stand together, so the second click on 21 unchecks it; had 24 cleared it,
  // that click would have turned it on again.
  const struct {
    std::vector<int64_t> clicks;
    std::set<int64_t> on;
  } cases[] = {
      {{11, 10}, {10}},
      {{11, 10, 11}, {11}},
      {{10, 16}, {10, 16}},
      {{10, 16, 11}, {11, 16}},
      {{21, 25, 27}, {27}},
      {{28, 22}, {28, 22}},
      {{12, 14}, {14}},
      {{13, 12}, {12}},
      {{23, 21}, {21}},
      {{26, 24}, {24}},
      {{29, 28}, {28}},
      {{15, 10, 11, 30, 30}, {15, 11}},
      {{10, 21, 24, 21}, {10, 24}},  // unchecking changes nothing else
  };
  for (const auto& c : cases) {
    // checked returns its own set, so changing boxes inside the loop does not disturb the walk.
    // The window is shared by the rows and must start each one with nothing checked.
    for (int64_t k : checked(w)) w.option_box(k).setValue(false);
    for (int64_t k : c.clicks) click(w, k);
    std::string seq;
    for (int64_t k : c.clicks) seq += std::to_string(k) + " ";
    EXPECT_EQ(checked(w), c.on) << seq;
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(ResidueWindow, PlaneFieldsOnRhodopsin) {
  Window& w = Window::instance();
  // With the three fields blank, checking box 30 looks up the retinal and fills them in itself.
  click(w, 30);
  EXPECT_EQ(plane_texts_of(w), (PlaneFields{"RET C7", "RET C11", "RET C15"}));
  EXPECT_EQ(plane_colours(w), std::vector<base::Color>(3, kYellow));
  EXPECT_TRUE(messages().empty());
  // Chain B's retinal is the last in the file.
  const double want[9] = {61.191, 9.750, -18.894, 56.461, 11.458, -19.254, 52.861, 11.286, -15.639};
  // The coordinates lie in cxyz from index 1, three to an atom: 1 to 3 for the first field's atom,
  // 4 to 6 for the second, 7 to 9 for the third.
  for (int64_t i = 1; i <= 9; ++i) EXPECT_DOUBLE_EQ(g.cxyz[i], want[i - 1]) << i;
  // Distances from the plane through those three atoms. The two points lie on opposite sides of it
  // and both results are positive, so the sign is dropped. Under the 2 Å of the caption the first
  // would pass and the second would not.
  EXPECT_NEAR(core::distpoc(g, 55.591, 9.993, -16.492), 0.6329, 5e-5);
  EXPECT_NEAR(core::distpoc(g, 42.077, 9.968, 16.702), 6.5549, 5e-5);

  // Any other box whitens the fields; 30 stays checked.
  click(w, 10);
  EXPECT_EQ(plane_colours(w), std::vector<base::Color>(3, kWhite));
  EXPECT_TRUE(w.option_box(30).Value());

  // Case does not matter and RET and LYR may be mixed. A residue number in the name whitens all
  // three fields, a doubled blank only its own, and both leave 30 checked. With just two fields
  // filled the box unchecks itself, unlike three blank fields, which are filled in.
  const struct {
    PlaneFields fields;
    std::vector<base::Color> colours;
    std::vector<std::string> messages;
    bool stays_checked;
  } cases[] = {
      {{"ret c7", "ret c11", "ret c15"}, {kYellow, kYellow, kYellow}, {}, true},
      {{"RET C7", "LYR C11", "LYR C15"}, {kYellow, kYellow, kYellow}, {}, true},
      {{"RET296 C7", "RET C11", "RET C15"},
       {kWhite, kWhite, kWhite},
       {std::string(kInvalidPlaneAtoms)},
       true},
      {{"RET  C7", "RET C11", "RET C15"},
       {kWhite, kYellow, kYellow},
       {std::string(kInvalidPlaneAtoms)},
       true},
      {{"RET C7", "", "RET C15"}, {kWhite, kWhite, kWhite}, {std::string(kTwoPlaneFields)}, false},
  };
  for (const auto& c : cases) {
    // Box 30 may still be checked from the round before, and then the click would uncheck it
    // instead of testing the new texts.
    w.option_box(30).setValue(false);
    type_plane(w, c.fields);
    vextal::test::clear_messages();
    click(w, 30);
    EXPECT_EQ(plane_colours(w), c.colours) << c.fields[0];
    EXPECT_EQ(messages(), c.messages) << c.fields[0];
    EXPECT_EQ(w.option_box(30).Value(), c.stays_checked) << c.fields[0];
    EXPECT_EQ(plane_texts_of(w), c.fields) << "the texts stay";
  }
  // Unchecking 30 whitens and starts nothing; Done with it unchecked ignores the fields.
  vextal::test::clear_messages();
  w.Done_button().Push();
  EXPECT_TRUE(w.closed());
  EXPECT_FALSE(g.Qauto_extract[30]);
}

TEST_F(ResidueWindow, PlaneWithoutChromophoreKeepsDoneWaiting) {
  Window& w = opened(test::read_data("pdb/1crn_crambin.pdb"));
  // Nothing in this protein can fill the fields. They stay blank and white without a message, and
  // the box stays checked, so the missing atoms come to light only at Done.
  click(w, 30);
  EXPECT_EQ(plane_texts_of(w), (PlaneFields{"", "", ""}));
  EXPECT_EQ(plane_colours(w), std::vector<base::Color>(3, kWhite));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(w.option_box(30).Value());
  // Unlike the refusals for a bad box, this one comes after storing: the seven entries and the
  // options are already in Globals while the window stays open.
  w.Done_button().Push();
  EXPECT_EQ(messages(), std::vector<std::string>{kPlaneAtomsDue});
  EXPECT_FALSE(w.closed());
  EXPECT_EQ(g.sbh_number, 7) << "the boxes were stored before the plane test";
  EXPECT_TRUE(g.Qauto_extract[30]);
  // The second click unchecks 30, which lifts the plane test, and the next Done overwrites the
  // stored flag with false.
  click(w, 30);
  w.Done_button().Push();
  EXPECT_TRUE(w.closed());
  EXPECT_FALSE(g.Qauto_extract[30]);
}

TEST_F(ResidueWindow, SelectByHandShowsTheWindowAndHandsBackWhatDoneStored) {
  // Refused first (a residue in box 21), then accepted with waters, hydrogens and the plane.
  ui::script_modal([](ui::Window& shown) {
    auto& w = dynamic_cast<Window&>(shown);
    w.residue_field(21).setText("Glu122");
    w.Done_button().Push();
    w.residue_field(21).setText("");
    for (int64_t k : {10, 15, 28, 30}) w.option_box(k).setValue(true);
    w.Done_button().Push();
  });
  const HandPicks picks = select_by_hand();
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(kBoxesBeyondTwenty)});
  EXPECT_TRUE(picks.accepted);
  // The result counts from 0 where Globals count from 1: picks[0] is entry 1, box_texts[6] is box
  // 7 and plane_points[0] is the first x. The options keep their box numbers.
  ASSERT_EQ(picks.n, 8);
  EXPECT_EQ(picks.picks[0], (ResidueEntry{"glu", 113}));
  EXPECT_EQ(picks.picks[7], (ResidueEntry{"lyr", 296}));
  EXPECT_EQ(picks.box_texts[6], "ret0");
  EXPECT_TRUE(picks.options[10] && picks.options[15] && picks.options[28] && picks.options[30]);
  EXPECT_FALSE(picks.options[11]);
  EXPECT_TRUE(picks.plane);
  EXPECT_DOUBLE_EQ(picks.plane_points[0], 61.191);
  EXPECT_FALSE(ui::detail::find_implicit(typeid(Window))) << "Done closed the window";

  // The second showing is a new window: 10 and 15 as stored, 28 and 30 unchecked. The list form
  // copies entries 1 to n only.
  ui::script_modal([](ui::Window& shown) {
    auto& w = dynamic_cast<Window&>(shown);
    EXPECT_EQ(checked(w), (std::set<int64_t>{10, 15}));
    // The plane texts are not carried over from the first showing, although its points were handed
    // back.
    EXPECT_EQ(w.plane_atom(1).Text(), "");
    w.clear_button().Push();
    w.residue_field(2).setText("Asp28");
    w.residue_field(5).setText("Ret0");
    w.Done_button().Push();
  });
  // Values the call must replace or leave alone: n has to be overwritten, while elements 0 and 3
  // lie outside 1 to n = 2 and must keep their texts.
  int64_t n = -1;
  base::Array<std::string> names(20);
  base::Array<int64_t> nums(20);
  names[0] = "zero";
  names[3] = "old";
  select_by_hand(n, names, nums);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(names[1], "asp");
  EXPECT_EQ(nums[1], 28);
  EXPECT_EQ(names[2], "ret");
  EXPECT_EQ(nums[2], 0);
  EXPECT_EQ(names[0], "zero");
  EXPECT_EQ(names[3], "old");
  EXPECT_EQ(g.sbh_resname[3], "ser") << "the leftovers of the first Done stay in Globals";
}

}  // namespace
}  // namespace vextal::protein
