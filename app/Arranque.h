#pragma once

// The program's start-up: the application title, the data module and the main window (the two
// dialogs are made when they are first used) and the login dialog as the engine's prompt.
void CrearInstancias();

// Destroys the instances and closes the engine's connections.
void DestruirInstancias();

// Starts the program, shows the main window and runs the event loop until it closes.
int EjecutarLindqual();
