#pragma once

// The case menu of a vertical curve known by its PVC ('a'), PVI ('b') or
// PVT ('c'), and each chosen case from first entry to table.
void VerticalCaseMenu(char anchor);
