#pragma once

// Makes the addition and subtraction screens (Form50 to Form71) known by name.
void RegistraAddSub();
