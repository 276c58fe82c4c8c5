// Start-up's file types, the tool wells' rule and the pictures the controls show.

#include <gtest/gtest.h>

#include "app/file_types.h"
#include "app/mainwindow.h"
#include "app/menu_bar.h"
#include "app/project_pictures.h"
#include "app/vextal.h"
#include "ui/files.h"

namespace vextal::app {
namespace {

// Checks what start-up has to put in place: the registered file types, the application object with
// its menu bar, the first main window, and the pictures for the wells and the palette. The file
// types come first, then the application, then the window, which shows the application's bar.
// App() works only while a Vextal object is alive.
TEST(FileTypes, FourTypesRegisteredOnce) {
  FileTypes::Initialize();
  const struct {
    const std::optional<FileTypeObject>& slot;
    const char *name, *extensions, *type_code, *creator;
  } cases[] = {{FileTypes::pTextPlain, "text/plain", ".ascii;.text;.txt", "TEXT", "ttxt"},
               {FileTypes::pTextRichtext, "text/richtext", ".rtx", "TEXT", "V*ad"},
               {FileTypes::pText, "text", "", "TEXT", "V*ad"},
               {FileTypes::pSpecialAny, "special/any", "", "????", "????"}};
  const auto& registry = ui::registered_file_types();
  for (const auto& c : cases) {
    ASSERT_TRUE(c.slot.has_value()) << c.name;
    const FileTypeObject& t = *c.slot;
    EXPECT_EQ(t.type.name, c.name);
    EXPECT_EQ(t.type.extensions, c.extensions);
    EXPECT_EQ(t.type.mac_type, c.type_code);
    EXPECT_EQ(t.type.mac_creator, c.creator);
    EXPECT_TRUE(t.imported);
    EXPECT_TRUE(t.registered());
    // Name, type code and creator are matched together because three of the types share the code
    // "TEXT". Exactly one match shows that repeated initialising adds no duplicates.
    EXPECT_EQ(std::count_if(registry.begin(), registry.end(),
                            [&](const ui::FileType& r) {
                              return r.name == c.name && r.mac_type == c.type_code &&
                                     r.mac_creator == c.creator;
                            }),
              1);
  }
  // The size is copied because registry is a reference and would follow any growth.
  const size_t count = registry.size();
  EXPECT_FALSE(FileTypes::pText->Register());
  EXPECT_EQ(ui::registered_file_types().size(), count);
  // Open dialogs ask for "????" or "special/any", save dialogs for "text" or "TEXT".
  for (const char* filter : {"????", "special/any", "text", "TEXT"})
    EXPECT_FALSE(ui::dialog_name_filters(filter).empty()) << filter;
}

// The order of start-up: file types, the application object with the whole bar, the first
// main window showing that bar.
TEST(StartUp, ApplicationHoldsTheBarBeforeTheFirstWindow) {
  FileTypes::Initialize();
  ASSERT_TRUE(FileTypes::pSpecialAny->registered());
  // Without an application object the accessor throws; the inner block below ends that object's
  // life so the same can be checked afterwards.
  EXPECT_THROW(App(), base::NilObjectException);
  {
    Vextal app;
    EXPECT_EQ(&App(), &app);
    EXPECT_EQ(app.menuBar(), &Menu());
    EXPECT_NE(Menu().find("FileNew"), nullptr);
    MainWindow& w = default_mainwindow();
    // A second call must return the window already made, not open another.
    EXPECT_EQ(&default_mainwindow(), &w);
    EXPECT_EQ(w.menuBar(), app.menuBar());
    EXPECT_TRUE(w.Visible());
    w.Close();  // closing a main window ends the program
  }
  EXPECT_THROW(App(), base::NilObjectException);
}

TEST(ProjectPictures, SizesAndOnePictureForEveryCaller) {
  for (auto* f :
       {smaller, Ysmaller, bigger, Ybigger, hand2, Yhand, rotate, Yrotate, arrow, Yarrow}) {
    EXPECT_EQ(f().Width(), 32);
    EXPECT_EQ(f().Height(), 32);
  }
  EXPECT_EQ(image_well_splash_5().Width(), 170);
  EXPECT_EQ(image_well_splash_5().Height(), 240);
  // The flag chooses the Y variant of a well's picture, and equal addresses show that callers
  // share one picture instead of loading copies.
  EXPECT_EQ(&Yarrow(), &tool_well_picture(4, true));
  EXPECT_EQ(&hand2(), &tool_well_picture(2, false));
  EXPECT_NE(smaller().Pixel(2, 2), Ysmaller().Pixel(2, 2));
}

}  // namespace
}  // namespace vextal::app
