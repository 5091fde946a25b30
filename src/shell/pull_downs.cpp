#include "shell/pull_downs.h"

#include <array>
#include <cstddef>

#include "screens/compound/compound_curves.h"
#include "lines/codes.h"
#include "shell/shared_state.h"
#include "screens/horizontal/known_element_menus.h"
#include "shell/bar_items.h"
#include "shell/color_pickers.h"
#include "shell/unit_settings.h"
#include "shell/menu_bar.h"
#include "shell/menu_state.h"
#include "shell/mouse.h"
#include "shell/screen_regions.h"
#include "screens/spiral/spiral_layout.h"
#include "screens/tools/angle_tools.h"
#include "screens/tools/area_tools.h"
#include "screens/tools/trapezoidal_transition.h"
#include "screens/vertical/vertical_case_menu.h"
#include "shell/keys.h"
#include "horizontal/known_element.h"

namespace {

// One item: Enter or the left button start onScreen; an item with onPrinter
// also takes Ctrl-Enter and the right button. clearsAfter: the pull-down
// clears the lower and help areas after the action. closesAfter: the
// pull-down closes when the action ends, whatever key the action left.
struct PullDownItem {
  const char* text;
  void (*onScreen)();
  void (*onPrinter)() = nullptr;
  bool clearsAfter = false;
  bool closesAfter = false;
};

constexpr PullDownItem horizontalItems[] = {
    {" Delta                  ", [] { SecondElementMenu(ElementCodeName::Delta); }},
    {" Degree of Curve        ", [] { SecondElementMenu(ElementCodeName::DegreeOfCurve); }},
    {" Radius                 ", [] { SecondElementMenu(ElementCodeName::Radius); }},
    {" Tangent                ", [] { SecondElementMenu(ElementCodeName::Tangent); }},
    {" Length of Arc          ", [] { SecondElementMenu(ElementCodeName::LengthOfArc); }},
    {" Length of Long Chord   ", [] { SecondElementMenu(ElementCodeName::LongChord); }},
    {" Middle Ordinate        ", [] { SecondElementMenu(ElementCodeName::MiddleOrdinate); }},
    {" External               ", [] { SecondElementMenu(ElementCodeName::External); }},
    {" Given Point on Curve   ", [] { GivenPointMenu(); }},
};

constexpr PullDownItem compoundItems[] = {
    {" Compound Curve (Two Arc) ", [] { printerTarget = false; TwoArcCompoundCurve(); },
     [] { printerTarget = true; TwoArcCompoundCurve(); }},
    {" Compound Curve (3 Arc)   ", [] { printerTarget = false; ThreeArcCompoundCurve(); },
     [] { printerTarget = true; ThreeArcCompoundCurve(); }},
};

constexpr PullDownItem verticalItems[] = {
    {" PVC and Elevation ", [] { VerticalCaseMenu(VerticalAnchor::Pvc); }},
    {" PVI and Elevation ", [] { VerticalCaseMenu(VerticalAnchor::Pvi); }},
    {" PVT and Elevation ", [] { VerticalCaseMenu(VerticalAnchor::Pvt); }},
};

// Sector and annulus areas clear for themselves.
constexpr PullDownItem toolsItems[] = {
    {" Decimal Degrees to DMS ", [] { ConvertDecimalToDms(); }, nullptr, true},
    {" DMS to Decimal Degrees ", [] { ConvertDmsToDecimal(); }, nullptr, true},
    {" Angle Sum              ", [] { AngleSum(); }, nullptr, true},
    {" Angle Difference       ", [] { AngleDifference(); }, nullptr, true},
    {" Trapizoidal Transition ", [] { TrapezoidalTransition(false); }, [] { TrapezoidalTransition(true); }, true, true},
    {" Herons Formula         ", [] { HeronsFormula(); }, nullptr, true},
    {" Area-Circular Sector   ", [] { SectorArea(); }},
    {" Area-Annulus           ", [] { AnnulusArea(); }},
    {" Spiral Curve Layout    ", [] { SpiralCurveLayout(false); }, [] { SpiralCurveLayout(true); }, true, true},
};

// Each picker asks the bar to reopen Options in the new colours.
constexpr PullDownItem optionsItems[] = {
    {" Background Color  ", PickBackground},
    {" Foreground Color  ", PickForeground},
    {" Pointer Color     ", PickPointer},
    {" First Letter      ", PickFirstLetter},
    {" Units             ", PickUnits},
};

constexpr const char* optionsExtraLines[] = {" ╞════════════════════╡ ", " │   Ctrl-Q to save   │ "};

constexpr PullDownItem exitItems[] = {
    {" Return to Menu ", nullptr},
    {" Exit to DOS    ", [] { HidePointer(); EndProgram(); }},
};

template <std::size_t N>
constexpr std::array<const char*, N> TextsOf(const PullDownItem (&items)[N]) {
  std::array<const char*, N> texts{};
  for (std::size_t i = 0; i < N; ++i) texts[i] = items[i].text;
  return texts;
}

constexpr auto horizontalTexts = TextsOf(horizontalItems);
constexpr auto compoundTexts = TextsOf(compoundItems);
constexpr auto verticalTexts = TextsOf(verticalItems);
constexpr auto toolsTexts = TextsOf(toolsItems);
constexpr auto optionsTexts = TextsOf(optionsItems);
constexpr auto exitTexts = TextsOf(exitItems);

// The six pull-downs, indexed by bar item. Left and Right open the
// neighbours; the Alt letters of the other bar items open theirs.
struct PullDown {
  std::span<const PullDownItem> items;
  std::span<const char* const> texts;
  int boxLeft;
  const char* marker;
  int leftNeighbour;
  int rightNeighbour;
  std::span<const char* const> extraLines;
  bool clearHelpOnClose;
};

const PullDown pullDowns[BarItemCount + 1] = {
    {},
    {horizontalItems, horizontalTexts, 3, "►", 6, 2, {}, false},
    {compoundItems, compoundTexts, 19, "", 1, 3, {}, true},
    {verticalItems, verticalTexts, 33, "►", 2, 4, {}, false},
    {toolsItems, toolsTexts, 47, "", 3, 5, {}, false},
    {optionsItems, optionsTexts, 46, "", 4, 6, optionsExtraLines, false},
    {exitItems, exitTexts, 59, "", 5, 1, {}, false},
};

ItemSet PrinterItemsOf(std::span<const PullDownItem> items) {
  ItemSet set = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].onPrinter != nullptr) set |= 1u << (i + 1);
  return set;
}

const PullDown& PullDownOf(int item) {
  if (item < 1 || item > BarItemCount) item = BarItemCount;  // never: the bar holds 1..6
  return pullDowns[item];
}

}  // namespace

void (*pullDownItemChosen)(int barItem, int item, bool toPrinter) = nullptr;

MenuDescription PullDownLayout(int item) {
  const PullDown& pullDown = PullDownOf(item);
  MenuDescription layout;
  layout.boxLeft = pullDown.boxLeft;
  layout.topRow = 2;
  layout.itemTexts = pullDown.texts;
  layout.marker = pullDown.marker;
  layout.extraLines = pullDown.extraLines;
  layout.printerItems = PrinterItemsOf(pullDown.items);
  layout.barZonesClose = true;
  layout.ownBarItem = item;
  layout.leftNeighbour = pullDown.leftNeighbour;
  layout.rightNeighbour = pullDown.rightNeighbour;
  layout.altLettersOpenBar = true;
  layout.clearHelpOnClose = pullDown.clearHelpOnClose;
  return layout;
}

void RunPullDown(int item) {
  const PullDown& pullDown = PullDownOf(item);
  MenuHooks hooks;
  hooks.choose = [&pullDown, item](int chosen, bool toPrinter) {
    const PullDownItem& row = pullDown.items[chosen - 1];
    void (*action)() = toPrinter ? row.onPrinter : row.onScreen;
    if (pullDownItemChosen != nullptr) pullDownItemChosen(item, chosen, toPrinter);
    if (action == nullptr) return;
    // The chord definition is chosen in a simple curve's degree field, for
    // that curve alone.
    curveState.degreeDefinition = DegreeDefinition::Arc;
    action();
    if (row.clearsAfter) {
      ClearLowerArea();
      ClearHelpArea();
    }
    if (row.closesAfter) menuKey = Key::Escape;
  };
  RunMenu(PullDownLayout(item), {menuItem, menuItemDrawn, menuKey, pendingBarItem}, hooks);
}
