#include "vertical/vertical_case_menu.h"

void VerticalCaseMenu(char) {}
