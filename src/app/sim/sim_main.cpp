/*
 * Runs the simulator with the arguments after the program name.
 */
#include <iostream>

#include "sim/simulation.h"

int main(int argc, char** argv) {
    return kremnedol::sim::runSimulation({argv + 1, argv + argc}, std::cout, std::cerr);
}
