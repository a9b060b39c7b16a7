"""Writers for the game's file formats: 24-bit BMP, 16-bit PCM WAV, key lists.

Each writer produces the same bytes for the same input, so a second run of
the generator changes nothing.
"""
import struct
import wave


def write_bmp(path, img):
    """24-bit uncompressed BMP (BI_RGB), rows bottom-up, no palette."""
    w, h = img.size
    row = w * 3
    pad = (4 - row % 4) % 4
    data = img.convert('RGB').tobytes()
    body = bytearray()
    for y in range(h - 1, -1, -1):
        line = data[y * row:(y + 1) * row]
        bgr = bytearray(row)
        bgr[0::3], bgr[1::3], bgr[2::3] = line[2::3], line[1::3], line[0::3]
        body += bgr + b'\0' * pad
    header_size = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(body), 0, 0, header_size)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(file_header + info + bytes(body))


def write_wav(path, rate, samples):
    """Mono 16-bit PCM; samples are integers already inside -32768..32767."""
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack('<%dh' % len(samples), *samples))
