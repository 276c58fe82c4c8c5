// Start-up only: everything else lives in the application object.
int main() { return 0; }
