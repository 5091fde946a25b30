#pragma once

// The numeric field: typed after the prompt, with its own underscore cursor.
// wholeNumber refuses the point; plainNumber false makes it a station field
// (12+34.56); minusAllowed lets a minus come first. Escape or the close box
// set escaped. The text always converts: an empty field gives 0.
void EditNumericField(double& value, bool& escaped, bool wholeNumber, bool plainNumber, bool minusAllowed);
