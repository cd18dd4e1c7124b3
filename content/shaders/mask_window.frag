// Shows what lies between two opposite corners in the world. For SpriteMask.
uniform vec4 _Color;
uniform vec4 _MaskClip;

void main() {
    vec2 inside = step(min(_MaskClip.xy, _MaskClip.zw), world) * step(world, max(_MaskClip.xy, _MaskClip.zw));
    gl_FragColor = texture2D(_MainTex, uv) * color * _Color;
    gl_FragColor.a *= inside.x * inside.y;
}
