#!/usr/bin/env python3
"""Makes FOLDER a start folder for the measures: a default configuration
default.lmf (Cleveland, Ohio, zone GMT - 5:00) and a Startup.dat naming it,
so that the program starts without a message box.
    tools/measure/start-folder.py FOLDER"""
import struct
import sys

folder = sys.argv[1]
records = [struct.pack('<d', 0.0), struct.pack('<f', 5.0), struct.pack('<h', 0), struct.pack('<h', 0)]
records += [struct.pack('<h', 0)] * 6
records += [struct.pack('<f', 0.0), struct.pack('<f', 0.0), struct.pack('<f', 1.0), struct.pack('<h', -1)]
name = b'Cleveland, Ohio'
records += [struct.pack('<H', len(name)) + name, struct.pack('<d', 41.598), struct.pack('<f', -81.697)]
records += [struct.pack('<h', 0)] * 4
data = b''.join(r.ljust(48, b'\0') for r in records)
open(folder + '/default.lmf', 'wb').write(data)
open(folder + '/Startup.dat', 'wb').write(b'"' + (folder + '/default.lmf').encode() + b'"\r\n')
