// Only the depth is drawn.
precision mediump float;

void main() {
}
