#pragma once
// Creation of the fourteen windows, in their fixed order, and their destruction.

// Creates every window, hidden, main menu first; each sets its form reference.
void CreateAllWindows();
// Destroys every window and clears the form references.
void DestroyAllWindows();
