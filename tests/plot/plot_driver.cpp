// Runs the plot subcommand as funzioni-cli would: plot_driver plot TEXT ...
int EseguiPlot(int argc, char** argv);

int main(int argc, char** argv) { return argc < 2 ? 2 : EseguiPlot(argc - 1, argv + 1); }
