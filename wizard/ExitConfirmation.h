#pragma once

// Exit on the first two pages: asks, and on Yes ends the wizard at once.
void ConfirmExit();
