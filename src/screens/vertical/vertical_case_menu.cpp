#include "screens/vertical/vertical_case_menu.h"

#include "lines/codes.h"
#include "shell/shared_state.h"
#include "entry/help_band.h"
#include "shell/menu_loop.h"
#include "shell/menu_state.h"
#include "screens/vertical/vertical_case.h"
#include "shell/keys.h"
#include "lines/help_catalogue.h"

namespace {

// In the order of VerticalVariant.
constexpr const char* caseItems[] = {
    " g1:g2:length     ",
    " g1:g2:point      ",
    " g1:length:point  ",
    " g2:length:point  ",
};

// The help line that says what the item's inputs mean, one per item.
constexpr HelpCode caseHelp[] = {HelpName::GradesAndLength, HelpName::GradesAndPoint,
                                  HelpName::FirstGradeLengthAndPoint, HelpName::SecondGradeLengthAndPoint};

MenuDescription CaseMenu() {
  MenuDescription menu;
  menu.boxLeft = 57;
  menu.topRow = 2;
  menu.itemTexts = caseItems;
  menu.ruleLength = 20;
  menu.printerItems = AllItems;
  // A click elsewhere closes, but not one still over the Vertical pull-down's
  // items, where the click that opened this menu was made.
  menu.closeOnClickElsewhere = true;
  menu.keepOpenOver = {34, 2, 53, 4};
  menu.ownBarItem = 3;
  menu.altLettersOpenBar = true;
  menu.clearHelpOnClose = true;
  return menu;
}

int caseItem = 1;
int caseItemDrawn = 0;
int caseKey = Key::StayOpen;

}  // namespace

void VerticalCaseMenu(VerticalAnchor anchor) {
  static const MenuDescription menu = CaseMenu();
  MenuHooks hooks;
  hooks.choose = [anchor](int item, bool toPrinter) {
    printerTarget = toPrinter;
    SolveVerticalCase(anchor, (VerticalVariant)item, toPrinter);
    // Backing out of the first entry keeps the menu; a finished case closes it.
    if (caseBackedOut) {
      caseBackedOut = false;
      caseKey = Key::StayOpen;
    }
  };
  hooks.drawn = [](int item) { ShowHelp(caseHelp[item - 1]); };
  RunMenu(menu, {caseItem, caseItemDrawn, caseKey, pendingBarItem}, hooks);
}
