"""Two commands run in turn, in a random order each round, as whole processes with their
output thrown away; prints, as the interleaved benchmark programs do (bench/interleaved_runs.h),

    figure  first   <median ms>  <first quartile>  <third quartile>
    figure  second  ...
    ratio   second/first  <median of the ratios within a round>  <quartiles>

Usage: python3 bench/paired_commands.py ROUNDS FIRST... -- SECOND...
"""
import random
import statistics
import subprocess
import sys
import time


def spread(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q1, q3


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def main(argv):
    rounds = int(argv[1])
    split = argv.index("--")
    commands = {"first": argv[2:split], "second": argv[split + 1:]}
    for command in commands.values():
        timed(command)  # warm the page cache and the loader
    ms = {name: [] for name in commands}
    for _ in range(rounds):
        order = list(commands)
        random.shuffle(order)
        for name in order:
            ms[name].append(timed(commands[name]))
    for name in commands:
        print("figure\t{}\t{:.6g}\t{:.6g}\t{:.6g}".format(name, *spread(ms[name])))
    ratios = [b / a for a, b in zip(ms["first"], ms["second"])]
    print("ratio\tsecond/first\t{:.6g}\t{:.6g}\t{:.6g}".format(*spread(ratios)))


if __name__ == "__main__":
    main(sys.argv)
