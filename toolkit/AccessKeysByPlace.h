#pragma once

// Access keys by the key's place: Alt and a key for which the keyboard
// layout writes no Latin letter or digit (Arabic, Hebrew, Thai, Cyrillic...)
// press the control whose access key is the letter a US keyboard has there,
// as Windows goes by the key whatever the layout. "متابعة (&C)" answers Alt
// and the key where C stands; a key as the layout gives it comes first, so
// "&Далее" still answers Alt+Д, and an azerty A stays A.

namespace toolkit {

// Once the application object exists; later calls change nothing.
void FindAccessKeysByPlace();

}  // namespace toolkit
