// The program: its one application object and the entry point that runs it.
#include "TarnbyApp.h"

CTarnbyApp theApp;

int main(int argc, char** argv) { return win::AfxWinMain(argc, argv); }
