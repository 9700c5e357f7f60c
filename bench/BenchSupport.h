// Timing and the realistic bank shared by the benchmark's figures.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

struct Figures {
    double medianMs = 0;
    double p99Ms = 0;
};

Figures Measure(int runs, const std::function<void()>& run);
Figures FromSamples(std::vector<double> samplesMs);
// "NAME median_ms=X p99_ms=Y[ floor_ms=F ratio=R]"
void PrintFigure(const char* name, const Figures& figures, const Figures* floor);

struct BenchBank {
    std::shared_ptr<QTemporaryDir> dir; // the current directory while the benchmark runs
    int km1Count = 0;
    int km4Count = 0;
};

// About 1,500 subject-one and 500 subject-four questions, one in five with a 30 KB picture;
// makes the bank's folder the current directory.
BenchBank MakeRealisticBank();
