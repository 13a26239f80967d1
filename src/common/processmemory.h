#pragma once

// Keeps the memory a long list frees for the next one. A year of journal lines is freed and made
// again at each "Afficher"; returned to the system, every page of it would be asked for and
// cleared again. Called once, before the application object is made.
void keepFreedMemoryForReuse();
