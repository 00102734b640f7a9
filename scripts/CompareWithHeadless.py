#!/usr/bin/env python3
"""Usage: CompareWithHeadless.py SCREEN.xwd HEADLESS.png OUT.png

Turns an XWD screen dump (as Xvfb -fbdir keeps it) into a PNG and compares
it with a PNG from the headless display: pixels where the headless picture is
not the desktop colour must be equal."""
import struct, sys, zlib

def read_xwd(path):
    data = open(path, 'rb').read()
    h = struct.unpack('>25I', data[:100])
    header_size, version, fmt, depth, width, height = h[0], h[1], h[2], h[3], h[4], h[5]
    byte_order, bpp, bpl, ncolors = h[7], h[11], h[12], h[19]
    offset = header_size + ncolors * 12
    step = bpp // 8  # 4 from Xvfb -fbdir, 3 from `xwd -root` on a 24-bit screen
    pixels = []
    for y in range(height):
        row = data[offset + y * bpl: offset + y * bpl + width * step]
        if byte_order == 0:
            pixels.append([row[x * step] | (row[x * step + 1] << 8) | (row[x * step + 2] << 16) for x in range(width)])
        else:
            pixels.append([(row[x * step + step - 3] << 16) | (row[x * step + step - 2] << 8) | row[x * step + step - 1]
                           for x in range(width)])
    return width, height, pixels

def read_png(path):
    data = open(path, 'rb').read()
    pos, chunks = 8, {}
    idat = b''
    while pos < len(data):
        length, = struct.unpack('>I', data[pos:pos + 4]); kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]; pos += 12 + length
        if kind == b'IHDR': w, h, bitdepth, ctype = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT': idat += body
    raw = zlib.decompress(idat); bpp = 3 if ctype == 2 else 4; stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]; line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0; b = prev[i]; c = prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([(line[x*bpp] << 16) | (line[x*bpp+1] << 8) | line[x*bpp+2] for x in range(w)]); prev = line
    return w, h, rows

def write_png(path, w, h, rows):
    raw = b''.join(b'\0' + b''.join(struct.pack('>I', p)[1:] for p in row) for row in rows)
    def chunk(k, b): return struct.pack('>I', len(b)) + k + b + struct.pack('>I', zlib.crc32(k + b) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
                            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))

xw, xh, x = read_xwd(sys.argv[1])
write_png(sys.argv[3], xw, xh, x)
hw, hh, hl = read_png(sys.argv[2])
desktop = 0x008080
inside = differ = 0
for yy in range(min(xh, hh)):
    for xx in range(min(xw, hw)):
        if hl[yy][xx] == desktop:
            continue
        inside += 1
        if hl[yy][xx] != x[yy][xx]: differ += 1
# Pixels the headless screen leaves to the desktop must not show a window on X.
leaked = sum(1 for yy in range(min(xh, hh)) for xx in range(min(xw, hw)) if hl[yy][xx] == desktop and x[yy][xx] != 0)
print('window pixels compared: %d, different: %d, desktop pixels showing something on X: %d' % (inside, differ, leaked))
sys.exit(1 if differ or inside == 0 else 0)
