#include "horizontal/known_element_menus.h"

void SecondElementMenu(char) {}
void GivenPointMenu() {}
