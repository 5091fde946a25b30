#pragma once

// The menu of the second known element after the first (its ElementCodeName),
// and for each choice the whole flow.
void SecondElementMenu(char elementCode);
// The same for a given point on the curve.
void GivenPointMenu();
