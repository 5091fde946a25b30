#pragma once

// Offsets changing linearly from a beginning to an ending station, listed at
// every station; toPrinter sends the table to the printer.
void TrapezoidalTransition(bool toPrinter);
