#pragma once

// The machine's font configuration, read once for the whole process.
namespace caratteri {

// Starts reading it on a thread of its own, so that it runs beside the making of the
// application object and of the first screen. Called before the application object.
void PreparaInAnticipo();

// Returns once the configuration is read; at once if it was never started.
void AttendiConfigurazione();

}  // namespace caratteri
