#pragma once

// The program's start-up: the application title, the four global instances in their fixed order
// and the login dialog as the engine's prompt.
void CrearInstancias();

// Destroys the instances and closes the engine's connections.
void DestruirInstancias();

// Starts the program, shows the main window and runs the event loop until it closes.
int EjecutarLindqual();
